#include "core/extensions/data_util.h"

#include "engine/values/encoding.h"

std::string WqSecurity::Md5Sum(std::string_view strToEncrypt) {
    return engine::Md5Hex(engine::AsBytes(strToEncrypt));
}

std::string WqSecurity::Md5File(const std::string& path) {
    const auto digest = engine::Md5HexOfFile(path);
    if (!digest)
        throw std::runtime_error("Cannot read " + path);
    return engine::ToUpper(*digest);
}
