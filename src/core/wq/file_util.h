#pragma once

#include "engine/values/encoding.h"
#include "engine/values/json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace WqKit::Utils {

enum class TextEncoding { Utf8, Utf16LittleEndian };

// Whole-file operations that report failure by their result.
class FileUtil {
public:
    using Path = const std::string&;

    static std::optional<engine::Bytes> ReadAllBytes(Path path);
    static std::optional<std::string> ReadAllText(Path path, TextEncoding encoding = TextEncoding::Utf8);
    static bool WriteAllBytes(Path path, engine::ByteView bytes);
    static bool WriteAllText(Path path, std::string_view contents, TextEncoding encoding = TextEncoding::Utf8);
    // An object is stored as its JSON behind a length, so that a file cut short never reads as a whole one.
    static std::optional<engine::Json> ReadObject(Path path);
    static bool WriteObject(Path path, const engine::Json& object);

    // These go by way of "<path>_temp", so that a crash never leaves half a file under the final name.
    static bool SafeWriteAllBytes(Path path, engine::ByteView bytes);
    static bool SafeWriteAllText(Path path, std::string_view contents);
    static bool SafeBinaryFormatterWrite(Path path, const engine::Json& object);
    // These fall back on the temporary file,
    static std::optional<engine::Bytes> SafeReadAllBytes(Path path);
    static std::optional<std::string> SafeReadAllText(Path path);
    // and these prefer it when it is whole.
    static std::optional<std::string> SafeBinartFormatterReadText(Path path);
    template <class T>
    static std::vector<T> SafeBinartFormatterReadList(Path path) {
        return SafeReadObject(path, engine::Json::Kind::Array).As<std::vector<T>>();
    }

    // Copies the files whose names match the wildcard. With `sync`, whatever else the destination holds is deleted.
    // Throws std::filesystem::filesystem_error.
    static void CopyDirectory(Path sourcePath, Path destinationPath, const std::string& fileFilter = "*",
                              bool skipMetaFile = false, bool sync = false);
    // Of a file or a folder, within its parent. It never replaces another.
    static bool RenameFile(Path path, const std::string& newName);
    static bool FileEquals(Path file1, Path file2);

    static std::string ByteArrToString(engine::ByteView bytes, TextEncoding encoding = TextEncoding::Utf8);
    static engine::Bytes StringToByteArr(std::string_view text, TextEncoding encoding = TextEncoding::Utf8);
    // "1.5 KB"
    static std::string SizeSuffix(int64_t value, int decimalPlaces = 1);

private:
    static engine::Json SafeReadObject(Path path, engine::Json::Kind kind);
};

} // namespace WqKit::Utils

using WqKit::Utils::FileUtil;
