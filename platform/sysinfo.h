// Finding and starting the platform's system information tool. The places it is
// looked up are registry values, so the lookups go through a small registry
// interface: the real registry on Windows, a layer that answers the same questions
// from the desktop's installed tools elsewhere, and in-memory registries in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace tessavue {

// Root keys carry the handle values the Windows registry gives them.
inline constexpr std::uint32_t kHkeyLocalMachine = 0x80000002u;

// The value types a lookup turns into text; any other type is read but not converted.
inline constexpr std::uint32_t kRegistryText = 1;    // zero-terminated 8-bit text
inline constexpr std::uint32_t kRegistryNumber = 4;  // 32 bits, least significant byte first

// Where the tool is recorded: first its full path, then the folder of the shared
// tools, which holds it under kSysInfoProgram.
inline constexpr auto kSysInfoPathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr auto kSysInfoPathValue = "PATH";
inline constexpr auto kSharedToolsKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr auto kSharedToolsValue = "MSINFO";
inline constexpr auto kSysInfoProgram = "\\MSINFO32.EXE";

struct RegistryValue {
    std::uint32_t type = 0;
    std::string data;  // the bytes as stored, at most kRegistryValueCapacity of them
};

// Values larger than this cannot be read.
inline constexpr std::size_t kRegistryValueCapacity = 1024;

// An open key, readable only; destroying it closes the key.
class RegistryKey {
public:
    RegistryKey() = default;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    virtual ~RegistryKey() = default;

    // The named value; nullopt when it is missing or cannot be read.
    virtual std::optional<RegistryValue> queryValue(const std::string& valueName) const = 0;
};

class Registry {
public:
    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    virtual ~Registry() = default;

    // The key keyName below root, opened for reading; null when it cannot be opened.
    virtual std::unique_ptr<RegistryKey> openKey(std::uint32_t root,
                                                 const std::string& keyName) const = 0;
};

// Reads the value subKeyRef of the key keyName below keyRoot into keyVal as text:
// text values up to their first zero byte, numbers in decimal digits. A value of
// another type counts as read but leaves keyVal as the caller passed it. When the key
// or the value cannot be read, keyVal becomes empty and the result is false.
bool getKeyValue(const Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Everything starting the system information tool needs from the platform.
class SystemTools {
public:
    SystemTools() = default;
    SystemTools(const SystemTools&) = delete;
    SystemTools& operator=(const SystemTools&) = delete;
    virtual ~SystemTools() = default;

    virtual const Registry& registry() const = 0;
    // True when path names an existing file (not a folder).
    virtual bool fileExists(const std::string& path) const = 0;
    // Starts the program at path in a normal window that takes the focus, without
    // waiting for it; false when it could not be started.
    virtual bool startProgram(const std::string& path) const = 0;
};

// This platform's tools.
const SystemTools& systemTools();

}  // namespace tessavue
