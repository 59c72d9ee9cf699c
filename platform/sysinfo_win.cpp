// The Windows registry and the system's own information tool. Kept free of Qt so
// that it can be checked with a cross compiler alone.
#include "platform/sysinfo.h"

#include <windows.h>

#include <vector>

namespace tessavue {

namespace {

// Reading a value needs no more than read access. Asking for write access as well
// fails for every user who may not change the machine-wide keys.
constexpr REGSAM kReadAccess = KEY_READ;
static_assert(kReadAccess == 0x20019);

// The predefined root handles are negative 32-bit numbers widened to a pointer, so
// the number is sign-extended the way the system's own definitions do it.
HKEY rootHandle(std::uint32_t root)
{
    return reinterpret_cast<HKEY>(static_cast<ULONG_PTR>(static_cast<LONG>(root)));
}

class WindowsKey final : public RegistryKey {
public:
    explicit WindowsKey(HKEY key) : m_key(key) {}
    ~WindowsKey() override { RegCloseKey(m_key); }

    std::optional<RegistryValue> queryValue(const std::string& valueName) const override
    {
        std::string buffer(kRegistryValueCapacity, '\0');
        DWORD type = 0;
        DWORD size = static_cast<DWORD>(buffer.size());
        const LONG status = RegQueryValueExA(m_key, valueName.c_str(), nullptr, &type,
                                             reinterpret_cast<BYTE*>(buffer.data()), &size);
        if (status != ERROR_SUCCESS)
            return std::nullopt;
        buffer.resize(size);
        return RegistryValue{static_cast<std::uint32_t>(type), std::move(buffer)};
    }

private:
    HKEY m_key;
};

class WindowsRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> openKey(std::uint32_t root,
                                         const std::string& keyName) const override
    {
        HKEY key = nullptr;
        if (RegOpenKeyExA(rootHandle(root), keyName.c_str(), 0, kReadAccess, &key)
            != ERROR_SUCCESS)
            return nullptr;
        return std::make_unique<WindowsKey>(key);
    }
};

class WindowsTools final : public SystemTools {
public:
    const Registry& registry() const override { return m_registry; }

    bool fileExists(const std::string& path) const override
    {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES
               && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }

    bool startProgram(const std::string& path) const override
    {
        // The path names the program itself, so no search along PATH is wanted; the
        // command line repeats it, quoted, as the program's own first argument.
        std::string command = '"' + path + '"';
        std::vector<char> commandLine(command.begin(), command.end());
        commandLine.push_back('\0');

        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = SW_SHOWNORMAL;
        PROCESS_INFORMATION process{};
        if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, nullptr, &startup, &process))
            return false;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
        return true;
    }

private:
    WindowsRegistry m_registry;
};

}  // namespace

const SystemTools& systemTools()
{
    static const WindowsTools tools;
    return tools;
}

}  // namespace tessavue
