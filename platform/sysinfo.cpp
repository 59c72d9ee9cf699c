#include "platform/sysinfo.h"

#include <algorithm>

namespace tessavue {

bool getKeyValue(const Registry& registry, std::uint32_t keyRoot, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal)
{
    const std::unique_ptr<RegistryKey> key = registry.openKey(keyRoot, keyName);
    if (!key) {
        keyVal.clear();
        return false;
    }
    const std::optional<RegistryValue> value = key->queryValue(subKeyRef);
    if (!value) {
        keyVal.clear();
        return false;
    }

    // The value is read into a zeroed buffer, so bytes past the stored data read as
    // zero: a text without its terminator still ends, a short number is padded.
    const std::string& data = value->data;
    switch (value->type) {
    case kRegistryText:
        keyVal = data.substr(0, data.find('\0'));
        break;
    case kRegistryNumber: {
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

}  // namespace tessavue
