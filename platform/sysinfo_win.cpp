// The Windows registry and the system's own information tool. Kept free of Qt so
// that it can be checked with a cross compiler alone.
#include "platform/sysinfo.h"
#include "platform/sysinfo_registry.h"

#include <windows.h>

#include <vector>

namespace tessavue {

namespace {

using sysinfo_registry::Value;

// Reading a value needs no more than read access. Asking for write access as well
// fails for every user who may not change the machine-wide keys.
constexpr REGSAM kReadAccess = KEY_READ;
static_assert(kReadAccess == 0x20019);

std::optional<Value> readMachineValue(const char* keyName, const char* valueName)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName, 0, kReadAccess, &key) != ERROR_SUCCESS)
        return std::nullopt;
    std::string buffer(sysinfo_registry::kValueCapacity, '\0');
    DWORD type = 0;
    DWORD size = static_cast<DWORD>(buffer.size());
    const LONG status = RegQueryValueExA(key, valueName, nullptr, &type,
                                         reinterpret_cast<BYTE*>(buffer.data()), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    buffer.resize(size);
    return Value{static_cast<std::uint32_t>(type), std::move(buffer)};
}

bool isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Starts the program at path itself, with no search along PATH and no command line
// to split: the command line only repeats the path, quoted, as the first argument.
bool startProgram(const std::string& path)
{
    if (path.empty())
        return false;
    const std::string command = '"' + path + '"';
    std::vector<char> commandLine(command.begin(), command.end());
    commandLine.push_back('\0');

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process))
        return false;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return true;
}

}  // namespace

bool startSystemInformation()
{
    const std::optional<std::string> program =
        sysinfo_registry::programToStart(readMachineValue, isFile);
    return program && startProgram(*program);
}

}  // namespace tessavue
