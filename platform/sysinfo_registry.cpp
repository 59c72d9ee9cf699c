#include "platform/sysinfo_registry.h"

#include <algorithm>

namespace tessavue::sysinfo_registry {

bool keyValue(const std::optional<Value>& read, std::string& keyVal)
{
    if (!read) {
        keyVal.clear();
        return false;
    }
    // The value is read into a zeroed buffer, so bytes past the stored data read as
    // zero: a text without its terminator still ends, a short number is padded.
    const std::string& data = read->data;
    switch (read->type) {
        case kText:
            keyVal = data.substr(0, data.find('\0'));
            break;
        case kNumber: {
            std::uint32_t number = 0;
            for (std::size_t i = std::min<std::size_t>(data.size(), 4); i-- > 0;)
                number = (number << 8) | static_cast<unsigned char>(data[i]);
            keyVal = std::to_string(number);
            break;
        }
        default:
            break;
    }
    return true;
}

std::optional<std::string> programToStart(const ReadValue& read,
                                          const std::function<bool(const std::string&)>& fileExists)
{
    std::string path;
    if (keyValue(read(kPathKey, kPathValue), path))
        return path;
    std::string folder;
    if (keyValue(read(kSharedToolsKey, kSharedToolsValue), folder)) {
        const std::string program = folder + kProgram;
        if (fileExists(program))
            return program;
    }
    return std::nullopt;
}

}  // namespace tessavue::sysinfo_registry
