// Where Windows records its system information tool, and how the registry's answers
// lead to the program to start. Pure and free of Qt and of the registry itself, so
// the rules are checked on any platform; only the Windows side uses them.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tessavue::sysinfo_registry {

// The value types a lookup turns into text; any other type is read but not converted.
inline constexpr std::uint32_t kText = 1;    // zero-terminated 8-bit text
inline constexpr std::uint32_t kNumber = 4;  // 32 bits, least significant byte first

// Values larger than this cannot be read.
inline constexpr std::size_t kValueCapacity = 1024;

// Where the tool is recorded (below HKEY_LOCAL_MACHINE): first its full path, then
// the folder of the shared tools, which holds it under kProgram.
inline constexpr auto kPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr auto kPathValue = "PATH";
inline constexpr auto kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr auto kSharedToolsValue = "MSINFO";
inline constexpr auto kProgram = "\\MSINFO32.EXE";

struct Value {
    std::uint32_t type = 0;
    std::string data;  // the bytes as stored, at most kValueCapacity of them
};

// One value as GetKeyValue hands it on. read is the value found, nullopt when its key
// or the value itself could not be read; keyVal then becomes empty and the result is
// false. Text is taken up to its first zero byte, a number in decimal digits; a
// value of another type counts as read but leaves keyVal as the caller passed it.
bool keyValue(const std::optional<Value>& read, std::string& keyVal);

// Reads the value valueName of the key keyName; nullopt when either is missing.
using ReadValue = std::function<std::optional<Value>(const char* keyName, const char* valueName)>;

// The program StartSysInfo starts: the recorded path when there is one (even when it
// is not text and so arrives empty, which then fails to start), else the shared
// tools folder's program when that file exists; nullopt when neither applies.
std::optional<std::string> programToStart(
    const ReadValue& read, const std::function<bool(const std::string&)>& fileExists);

}  // namespace tessavue::sysinfo_registry
