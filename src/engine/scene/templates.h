#pragma once

#include "engine/scene/scene_object.h"

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

// A template that is missing or wrong. The message names its file and line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The object trees described in XML files; docs/templates.md explains the format. An address is a file's path within
// its folder, or any ending of that path that is unique; case and an extension make no difference.
class Templates {
public:
    using Parameters = std::map<std::string, std::string, std::less<>>;

    // The content's templates are read when first needed, all at once, unless this reads them ahead a slice at a
    // time: files of about that many bytes a call. True once all are read. Until then a template named by its whole
    // address is found by reading only the files that may hold it.
    static bool ReadAhead(std::uintmax_t bytes);
    static void AddFolder(const std::filesystem::path& folder);
    // Adds the templates of one file's text.
    static void AddText(const std::string& address, const std::string& xml);
    // Adds a member of a family: `base` with these parameters.
    static void Define(const std::string& address, const std::string& base, const Parameters& parameters);

    static bool Exists(std::string_view address);
    static std::vector<std::string> Addresses();
    // The tree to copy with `Instantiate`, built on first use. Throws `TemplateError`.
    static Ref<SceneObject> Load(std::string_view address);
    // Whether that tree is built already, so that a copy of it costs no more than the copy.
    static bool IsBuilt(std::string_view address);
    // The texts that the tree's objects and components would be given, its parameters worked in, without building
    // it: what it names, such as its pictures, can be read ahead of its first copy. None for an unknown address or a
    // template that is wrong, whose build will say so.
    static std::vector<std::string> FieldTexts(std::string_view address);
};

// A new copy of the template at `address`.
Ref<SceneObject> Instantiate(std::string_view address, const Ref<SceneObject>& parent = nullptr);
Ref<SceneObject> Instantiate(std::string_view address, Vector3 position, const Ref<SceneObject>& parent = nullptr);

} // namespace engine
