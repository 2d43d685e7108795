/*
 * Reads, writes, copies and compares whole files, and turns text, JSON and byte counts into other
 * forms. The text and object calls convert, then go through ReadAllBytes and WriteAllBytes. The
 * Safe writers fill a temporary file and rename it over the real one. The Safe readers look under
 * both names, in an order that depends on whether the content can show itself to be whole.
 */
#include "core/wq/file_util.h"

#include "core/formats/qz_binary.h"
#include "engine/values/utf.h"
#include "engine/values/values.h"

#include <fnmatch.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using engine::Bytes, engine::ByteView, engine::Json;

namespace WqKit::Utils {
namespace {

constexpr std::string_view kMetaSuffix = ".meta";
constexpr std::array SizeSuffixes = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB", "ZB", "YB"};

std::string TemporaryOf(const std::string& path) {
    return path + "_temp";
}

Bytes Pack(const Json& object) {
    QzBinaryWriter writer;
    writer.Write(object.Dump());
    return writer.Data();
}

// Everything in and below a folder, parents first, relative to it.
std::vector<fs::path> ListTree(const fs::path& folder) {
    std::vector<fs::path> paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(entry.path().lexically_relative(folder));
    return paths;
}

bool IsMetaFile(const fs::path& path) {
    return path.native().ends_with(kMetaSuffix);
}

// Parents come first in the list, so an unwanted folder goes with its contents, and remove_all
// then finds nothing to do for the paths below it. A meta file is matched by dropping its last
// extension: "a.png.meta" belongs to "a.png".
void DeleteAllBut(const fs::path& folder, const std::set<fs::path>& kept, bool keepTheirMetaFiles) {
    for (const fs::path& path : ListTree(folder)) {
        const bool describesKept = IsMetaFile(path) && kept.contains(fs::path(path).replace_extension());
        if (!kept.contains(path) && !(keepTheirMetaFiles && describesKept))
            fs::remove_all(folder / path);
    }
}

} // namespace

std::optional<Bytes> FileUtil::ReadAllBytes(Path path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    Bytes bytes(size);
    // Getting fewer bytes than asked for fails the stream, so a file that shrank meanwhile isn't
    // returned in part. An empty file gives empty bytes, not nullopt.
    if (!std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

std::optional<std::string> FileUtil::ReadAllText(Path path, TextEncoding encoding) {
    const auto bytes = ReadAllBytes(path);
    return bytes ? std::optional(ByteArrToString(*bytes, encoding)) : std::nullopt;
}

bool FileUtil::WriteAllBytes(Path path, ByteView bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Closing flushes what is still buffered, so it must come before the check, or a full disk
    // could go unnoticed.
    file.close();
    return file.good();
}

bool FileUtil::WriteAllText(Path path, std::string_view contents, TextEncoding encoding) {
    return WriteAllBytes(path, StringToByteArr(contents, encoding));
}

std::optional<Json> FileUtil::ReadObject(Path path) {
    try {
        return Json::Parse(QzBinaryReader(ReadAllBytes(path).value_or(Bytes())).Read<std::string>());
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

bool FileUtil::WriteObject(Path path, const Json& object) {
    return WriteAllBytes(path, Pack(object));
}

bool FileUtil::SafeWriteAllBytes(Path path, ByteView bytes) {
    if (!WriteAllBytes(TemporaryOf(path), bytes))
        return false;
    // The old file is untouched up to here. If the rename fails, the temporary file remains for
    // the Safe readers.
    std::error_code error;
    fs::rename(TemporaryOf(path), path, error);
    return !error;
}

bool FileUtil::SafeWriteAllText(Path path, std::string_view contents) {
    return SafeWriteAllBytes(path, engine::AsBytes(contents));
}

bool FileUtil::SafeBinaryFormatterWrite(Path path, const Json& object) {
    return SafeWriteAllBytes(path, Pack(object));
}

// Plain bytes carry no sign of being complete, so the temporary file, which may be half written,
// is only the second choice.
std::optional<Bytes> FileUtil::SafeReadAllBytes(Path path) {
    auto bytes = ReadAllBytes(path);
    return bytes ? bytes : ReadAllBytes(TemporaryOf(path));
}

std::optional<std::string> FileUtil::SafeReadAllText(Path path) {
    auto text = ReadAllText(path);
    return text ? text : ReadAllText(TemporaryOf(path));
}

std::optional<std::string> FileUtil::SafeBinartFormatterReadText(Path path) {
    return SafeReadObject(path, Json::Kind::String).TryString();
}

// A whole temporary file comes from a write that didn't get through its rename, so it is tried
// first as the newer one. A candidate that is cut short or of another kind is passed over.
Json FileUtil::SafeReadObject(Path path, Json::Kind kind) {
    for (const std::string& candidate : {TemporaryOf(path), path}) {
        if (const auto object = ReadObject(candidate); object && object->GetKind() == kind)
            return *object;
    }
    return {};
}

void FileUtil::CopyDirectory(Path sourcePath, Path destinationPath, const std::string& fileFilter, bool skipMetaFile,
                             bool sync) {
    if (sourcePath == destinationPath || !fs::is_directory(sourcePath))
        return;
    // Listed before the destination is made, so that a new destination inside the source isn't
    // copied into itself.
    const auto tree = ListTree(sourcePath);
    fs::create_directories(destinationPath);

    std::set<fs::path> copied;
    for (const fs::path& path : tree) {
        // Folders are made whatever the filter says, and ahead of their files. The filter sees the
        // bare file name, not the path.
        if (fs::is_directory(sourcePath / path))
            fs::create_directories(destinationPath / path);
        else if (fnmatch(fileFilter.c_str(), path.filename().c_str(), 0) == 0 && !(skipMetaFile && IsMetaFile(path)))
            fs::copy_file(sourcePath / path, destinationPath / path, fs::copy_options::overwrite_existing);
        else
            continue;
        copied.insert(path);
    }
    if (sync)
        DeleteAllBut(destinationPath, copied, skipMetaFile);
}

bool FileUtil::RenameFile(Path path, const std::string& newName) {
    // Without the trim, the parent of "a/b/" would be "a/b" instead of "a".
    const fs::path renamed = fs::path(engine::TrimEnd(path, "/")).parent_path() / newName;
    std::error_code error;
    if (fs::exists(renamed, error))
        return false;
    fs::rename(path, renamed, error);
    return !error;
}

bool FileUtil::FileEquals(Path file1, Path file2) {
    const auto first = ReadAllBytes(file1);
    return first && first == ReadAllBytes(file2);
}

std::string FileUtil::ByteArrToString(ByteView bytes, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return engine::RepairUtf8(engine::BytesToString(bytes));
    std::u16string units;
    // The low byte comes first: 0x41 0x00 makes 0x0041. An odd last byte is dropped.
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        units += static_cast<char16_t>(bytes[i] | bytes[i + 1] << 8);
    return engine::ToUtf8(units);
}

Bytes FileUtil::StringToByteArr(std::string_view text, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8)
        return engine::ToBytes(text);
    Bytes bytes;
    for (const char16_t unit : engine::ToUtf16(text))
        bytes.insert(bytes.end(), {static_cast<uint8_t>(unit), static_cast<uint8_t>(unit >> 8)});
    return bytes;
}

std::string FileUtil::SizeSuffix(int64_t value, int decimalPlaces) {
    // INT64_MIN has no positive counterpart, so it is raised by one before its sign is turned.
    if (value < 0)
        return "-" + SizeSuffix(-std::max(value, -INT64_MAX), 1);
    auto size = static_cast<double>(value);
    size_t unit = 0;
    // The rounded figure decides, so four digits before the point never show: 1000 bytes become
    // 0.98 and print as 1.0 KB. The largest int64_t stops at EB, well within the table.
    for (; engine::RoundHalfEven(size, decimalPlaces) >= 1000; ++unit)
        size /= 1024;
    return engine::Format("{0:n" + std::to_string(decimalPlaces) + "} {1}", size, SizeSuffixes.at(unit));
}

} // namespace WqKit::Utils
