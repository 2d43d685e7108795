// Reads the files of content/rigs into `RigData`.

#include <map>
#include <numeric>
#include <pugixml.hpp>

#include "engine/assets/content.h"
#include "engine/rig/rig_data.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

// The first rig is at depth 0, so 16 levels of bases and uses fit below it. A rig that leads back
// to itself ends in an error here instead of recursing without end.
constexpr int kDeepestBase = 16;

// An error that already names its file and line.
struct PlacedError : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

// The text is kept beside the parsed document so that an offset can be turned into a line number.
struct RigFile {
    std::string path;
    std::string text;
    pugi::xml_document document;

    [[noreturn]] void Fail(std::ptrdiff_t offset, std::string_view problem) const {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, offset), '\n');
        throw PlacedError(fmt::format("{}:{}: {}", path, line, problem));
    }
};

// A node is a mere handle into its document, so each source shares ownership of the file it came
// from.
struct RigSource {
    std::shared_ptr<RigFile> file;
    pugi::xml_node node;
};

// The rigs known by name, as unbuilt XML, and the data already built from them.
class RigCatalogue {
public:
    static RigCatalogue& Instance() {
        // The constructor reads the files on first use. If one is wrong it throws, the static
        // stays unmade and the next call tries again. Nothing that the constructor calls may come
        // back here.
        static RigCatalogue catalogue;
        return catalogue;
    }

    // A file whose root is not <Rigs> is one rig, named after the file. The rigs within <Rigs>
    // take the file's folder instead: "owl" in "birds/night" becomes "birds/owl".
    void Add(const std::string& name, std::string xml) {
        auto file = std::make_shared<RigFile>();
        file->path = fmt::format("rigs/{}.xml", name);
        file->text = std::move(xml);
        if (const auto result = file->document.load_string(file->text.c_str()); !result) {
            file->Fail(result.offset, result.description());
        }
        const pugi::xml_node root = file->document.document_element();
        if (root.name() != std::string_view("Rigs")) {
            Enter(name, {file, root});
        }
        // Without a slash, rfind gives npos, which plus 1 wraps to 0 and leaves the folder empty.
        const std::string folder = name.substr(0, name.rfind('/') + 1);
        for (const pugi::xml_node rig : root.children("Rig")) {
            Enter(folder + rig.attribute("name").value(), {file, rig});
        }
    }

    void Enter(const std::string& name, RigSource source) {
        // A name entered again replaces its source but must not be listed twice, or TryFind would
        // count it as two candidates and find neither.
        if (!sources.contains(name) && name.find('/') != std::string::npos) {
            byLastPart.emplace(name.substr(name.rfind('/') + 1), name);
        }
        sources[name] = std::move(source);
    }

    // By its whole name, or by an ending that is unique.
    const RigSource& Find(std::string_view name) const {
        if (const RigSource* source = TryFind(name)) {
            return *source;
        }
        throw std::invalid_argument(fmt::format("there is no one rig called \"{}\"", name));
    }

    // Null both for no match and for several. With "a/b/owl" and "c/owl", "b/owl" finds the first,
    // while "owl" fits both and gives null.
    const RigSource* TryFind(std::string_view name) const {
        if (const auto exact = sources.find(name); exact != sources.end()) {
            return &exact->second;
        }
        // Only the names in folders that end in the same last part can end so: most texts asked about are no rig's.
        const std::string ending = fmt::format("/{}", name);
        const auto [first, last] = byLastPart.equal_range(name.substr(name.rfind('/') + 1));
        const RigSource* found = nullptr;
        for (auto candidate = first; candidate != last; ++candidate) {
            if (candidate->second.ends_with(ending)) {
                if (found) {
                    return nullptr;
                }
                found = &sources.at(candidate->second);
            }
        }
        return found;
    }

    std::map<std::string, RigSource, std::less<>> sources;
    std::multimap<std::string, std::string, std::less<>> byLastPart; // of the names in folders
    // By the full description, parameters included, so two spellings of the same rig are built
    // apart.
    std::map<std::string, Shared<RigData>, std::less<>> built;

private:
    RigCatalogue() {
        for (const std::string& path : content::List("rigs", ".xml")) {
            // Cuts "rigs/" (5) and ".xml" (4) off: "rigs/owl.xml" has 12 characters, and the 3
            // from the fifth on are "owl". A file that cannot be read counts as empty text, which
            // fails to parse.
            Add(path.substr(5, path.size() - 9), content::ReadText(path).value_or(""));
        }
    }
};

// Applies one <Rig> element, after its bases, to the data that is being built.
class RigReader {
public:
    // Bases and used rigs come through here again with the same data, each adding to what is
    // there. The parameters are taken by value, so what a nested rig sets does not leak back to
    // the one that named it.
    static void Apply(RigData& data, std::string_view description, Parameters parameters, int depth) {
        const std::vector<std::string_view> parts = SplitField(description, ';');
        if (parts.empty() || depth > kDeepestBase) {
            throw std::invalid_argument("a rig needs a name, and cannot be its own base");
        }
        for (const std::string_view part : std::span(parts).subspan(1)) {
            const std::size_t equals = std::min(part.find('='), part.size() - 1);
            // Overwrites a value handed down from the outer rig: the description nearest to the
            // rig wins.
            parameters[std::string(part.substr(0, equals))] = part.substr(equals + 1);
        }
        // Stands outside the At below, so that an unknown base is reported at the element that
        // names it.
        const RigSource& source = RigCatalogue::Instance().Find(parts.front());
        RigReader reader(data, *source.file, std::move(parameters));
        reader.At(source.node, [&] { reader.ReadRig(source.node, depth); });
    }

private:
    RigReader(RigData& data, const RigFile& file, Parameters parameters)
        : m_data(data), m_file(file), m_parameters(std::move(parameters)) {}

    // Runs a step and gives its errors the place of the node. These calls nest, and the innermost
    // one sets the place: an error that has one already passes through unchanged, even out of a
    // base in another file.
    template <class Step>
    void At(pugi::xml_node node, const Step& step) const {
        try {
            step();
        } catch (const PlacedError&) {
            throw;
        } catch (const std::exception& error) {
            m_file.Fail(node.offset_debug(), fmt::format("<{}>: {}", node.name(), error.what()));
        }
    }

    // The attribute's text with each ${name} replaced by its parameter; a missing attribute gives
    // empty text.
    std::string Text(pugi::xml_attribute attribute) const {
        std::string text = attribute.value();
        for (std::size_t open = 0; (open = text.find("${", open)) != std::string::npos;) {
            // In "wing_${side}", open is 5 and the brace is at 11, so length is 7 and the name is
            // the 4 characters from 7 on.
            const std::size_t length = text.find('}', open) - open + 1;
            const auto found = m_parameters.find(text.substr(open + 2, length - 3));
            if (found == m_parameters.end()) {
                throw std::invalid_argument("nothing is given for " + text.substr(open, length));
            }
            text.replace(open, length, found->second);
            // Goes on after the inserted value, so a "${" within it is not replaced in turn and
            // cannot loop.
            open += found->second.size();
        }
        return text;
    }

    // A missing attribute leaves the value alone. That is how a rig changes single fields of a
    // bone from its base and keeps the others.
    template <class T>
    void Read(pugi::xml_node node, const char* name, T& value) const {
        if (const pugi::xml_attribute attribute = node.attribute(name)) {
            ParseField(Text(attribute), value);
        }
    }

    static void Allow(pugi::xml_node node, std::initializer_list<std::string_view> names) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (std::ranges::find(names, name) == names.end() && !name.starts_with("default.")) {
                throw std::invalid_argument(fmt::format("unknown attribute \"{}\"", name));
            }
        }
    }

    std::vector<std::string> List(pugi::xml_node node, const char* name) const {
        const std::string text = Text(node.attribute(name));
        const std::vector<std::string_view> items = SplitField(text, ',');
        return {items.begin(), items.end()};
    }

    // Null means that no picture is shown, so "none" can hide in a skin or clip what the bone
    // would show otherwise.
    Shared<Picture> PictureCalled(std::string_view name) const {
        if (name.empty() || name == "none") {
            return nullptr;
        }
        const Shared<Picture> picture = m_data.FindPicture(name);
        return picture ? picture : Picture::Get(m_data.picturePrefix + std::string(name));
    }

    void ReadRig(pugi::xml_node rig, int depth) {
        Allow(rig, {"name", "base", "pictures", "mix"});
        for (const pugi::xml_attribute attribute : rig.attributes()) {
            if (const std::string_view name = attribute.name(); name.starts_with("default.")) {
                // emplace keeps a value that is already given, so defaults yield to the
                // description. As they are set before the base is applied, they also go ahead of
                // the base's own defaults.
                m_parameters.emplace(name.substr(8), attribute.value());
            }
        }
        // A base's pictures are looked for under the prefix of the rig that builds on it.
        if (m_data.picturePrefix.empty()) {
            Read(rig, "pictures", m_data.picturePrefix);
        }
        if (rig.attribute("base")) {
            // The base must be in place before the rest is read: the mix and the parts below then
            // override or extend it.
            Apply(m_data, Text(rig.attribute("base")), m_parameters, depth + 1);
        }
        Read(rig, "mix", m_data.mix);
        for (const pugi::xml_node child : rig.children()) {
            At(child, [&] { ReadPart(child, depth); });
        }
    }

    // Parts take effect in document order. A clip skips bones that are not there yet, and a new
    // skin copies the default looks as they stand at that point, so bones belong before both.
    void ReadPart(pugi::xml_node part, int depth) {
        const std::string_view kind = part.name();
        if (kind == "Bone") {
            ReadBone(part, 0);
        } else if (kind == "Skin") {
            ReadSkin(part);
        } else if (kind == "Clip") {
            ReadClip(part);
        } else if (kind == "Use") {
            Apply(m_data, Text(part.attribute("rig")), m_parameters, depth + 1);
        } else {
            throw std::invalid_argument("unknown element");
        }
    }

    void ReadLook(pugi::xml_node node, RigData::Look& look) const {
        if (node.attribute("picture")) {
            look.picture = PictureCalled(Text(node.attribute("picture")));
        }
        Read(node, "color", look.tint);
    }

    // A name that exists already amends that bone, which keeps its index and its parent wherever
    // the element now stands. A new bone goes to the end, after its parent. Those directly in a
    // rig hang from bone 0, the root.
    void ReadBone(pugi::xml_node node, int parent) {
        Allow(node, {"name", "at", "rotation", "scale", "alpha", "picture", "color", "offset", "order", "additive"});
        const std::string name = Text(node.attribute("name"));
        if (name.empty() || node.name() != std::string_view("Bone")) {
            throw std::invalid_argument("expected a <Bone> with a name");
        }
        int index = m_data.FindBone(name);
        if (index < 0) {
            index = static_cast<int>(m_data.bones.size());
            m_data.bones.push_back({.name = name, .parent = parent});
            // Looks are found by bone index, so each skin's list must grow along with the bones.
            for (RigData::Skin& skin : m_data.skins) {
                skin.looks.emplace_back();
            }
        }
        RigData::Bone& bone = m_data.bones[index];
        Read(node, "at", bone.position);
        Read(node, "rotation", bone.rotation);
        Read(node, "scale", bone.scale);
        Read(node, "alpha", bone.alpha);
        Read(node, "offset", bone.offset);
        Read(node, "order", bone.order);
        Read(node, "additive", bone.additive);
        // A look given on the bone goes to all the skins read so far, over what they had for it.
        for (RigData::Skin& skin : m_data.skins) {
            ReadLook(node, skin.looks[index]);
        }
        // Reading a child may add bones and move the vector, which leaves the reference above
        // dangling; from here on use the index.
        for (const pugi::xml_node child : node.children()) {
            At(child, [&] { ReadBone(child, index); });
        }
    }

    void ReadSkin(pugi::xml_node node) {
        Allow(node, {"name"});
        for (const std::string& name : List(node, "name")) {
            // Lets the children name pictures by ${skin}: for name="red,blue" they are read twice,
            // first with "red", then with "blue".
            m_parameters["skin"] = name;
            if (!m_data.FindSkin(name)) {
                m_data.skins.push_back({name, m_data.skins.front().looks});
            }
            // Looked up again after the push, which may have moved the skins.
            RigData::Skin& skin = *std::ranges::find(m_data.skins, name, &RigData::Skin::name);
            for (const pugi::xml_node child : node.children()) {
                At(child, [&] {
                    Allow(child, {"picture", "color"});
                    const int bone = m_data.FindBone(child.name());
                    if (bone < 0) {
                        throw std::invalid_argument("there is no such bone");
                    }
                    ReadLook(child, skin.looks[bone]);
                });
            }
        }
    }

    void ReadClip(pugi::xml_node node) {
        Allow(node, {"name", "like", "length"});
        RigData::Clip clip;
        if (node.attribute("like")) {
            const RigData::Clip* model = m_data.FindClip(Text(node.attribute("like")));
            if (!model) {
                throw std::invalid_argument("\"like\" names no earlier clip");
            }
            // Copied, not pointed to, because adding clips may move the model. The parts read
            // below are added to the copied ones.
            clip = *model;
        }
        clip.names = List(node, "name");
        Read(node, "length", clip.length);
        // Written as a negation so that a length that is not a number is refused as well.
        if (clip.names.empty() || !(clip.length > 0)) {
            throw std::invalid_argument("a clip needs a name and a length");
        }
        for (const pugi::xml_node child : node.children()) {
            At(child, [&] { ReadClipPart(child, clip); });
        }
        m_data.clips.push_back(std::move(clip));
    }

    void ReadClipPart(pugi::xml_node node, RigData::Clip& clip) const {
        if (node.name() == std::string_view("Signal")) {
            Allow(node, {"name", "at"});
            Read(node, "at", clip.signals.emplace_back(0.0f, Text(node.attribute("name"))).at);
            return;
        }
        // Clips are shared between rigs, so one may well move a bone that this rig lacks.
        const int bone = m_data.FindBone(node.name());
        if (bone < 0) {
            return;
        }
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string text = Text(attribute);
            if (attribute.name() != std::string_view("picture")) {
                // No Allow is needed here, as ReadMotion refuses names that it does not know.
                ReadMotion(attribute.name(), ParseKeys(text), bone, clip);
                continue;
            }
            // Each key becomes a swap at its time; its easing is not used.
            for (const KeyText& key : ParseKeys(text)) {
                clip.swaps.push_back({bone, key.at, PictureCalled(key.value)});
            }
        }
    }

    void ReadMotion(std::string_view property, const std::vector<KeyText>& keys, int bone, RigData::Clip& clip) const {
        struct Property {
            std::string_view name;
            RigData::Channel first;
            int count;
        };
        // A property of several channels covers those that follow its first in the enum: "color"
        // is kRed, kGreen and kBlue. Reordering the enum would break this.
        static constexpr Property kProperties[] = {
            {"x", RigData::kX, 1},           {"y", RigData::kY, 1},
            {"move", RigData::kX, 2},        {"rotation", RigData::kRotation, 1},
            {"scale", RigData::kScaleX, 2},  {"scaleX", RigData::kScaleX, 1},
            {"scaleY", RigData::kScaleY, 1}, {"color", RigData::kRed, 3},
            {"alpha", RigData::kAlpha, 1},   {"flash", RigData::kFlash, 1},
        };
        const auto* found = std::ranges::find(kProperties, property, &Property::name);
        if (found == std::end(kProperties)) {
            throw std::invalid_argument(fmt::format("unknown attribute \"{}\"", property));
        }
        // Each channel gets a motion of its own, with the same times and easing: "scale" makes one
        // of kScaleX from part 0 and one of kScaleY from part 1.
        for (int part = 0; part < found->count; ++part) {
            RigData::Clip::Motion motion{bone, static_cast<RigData::Channel>(found->first + part), {}};
            for (const KeyText& key : keys) {
                motion.keys.Add(key.at, KeyValue(key.value, found->count)[part], key.ease);
            }
            motion.keys.Smooth();
            // Holds for kX and kY, which come first in the enum. Turns and scales do not count
            // towards the reach.
            if (motion.channel <= RigData::kY) {
                m_data.reach = std::max(m_data.reach, motion.keys.LargestMagnitude());
            }
            clip.motions.push_back(std::move(motion));
        }
    }

    // A colour goes through the colour parser and loses its alpha, which is a property of its own.
    // Anything else is read as a pair, of which a single channel takes the first number.
    static Vector3 KeyValue(std::string_view text, int count) {
        if (count == 3) {
            Color color;
            ParseField(text, color);
            return {color.r, color.g, color.b};
        }
        Vector2 pair;
        ParseField(text, pair);
        return {pair, 0};
    }

    RigData& m_data;
    const RigFile& m_file;
    Parameters m_parameters;
};

} // namespace

// Callers with the same description share one object. It is entered into the cache last, so a rig
// that fails to build is not kept and the next call tries again.
Shared<RigData> RigData::Get(std::string_view description) {
    auto& built = RigCatalogue::Instance().built;
    if (const auto found = built.find(description); found != built.end()) {
        return found->second;
    }
    auto data = MakeShared<RigData>();
    data->name = description;
    // The reader counts on both of these: bones in a rig take index 0 as their parent, and new
    // skins copy the first one.
    data->bones.push_back({.name = "root"});
    data->skins.push_back({"default", {Look{}}});
    RigReader::Apply(*data, description, {}, 0);

    data->drawOrder.resize(data->bones.size());
    std::iota(data->drawOrder.begin(), data->drawOrder.end(), 0);
    // Stable, so bones of equal order are drawn as they were read: orders 0, 2, 0 give the
    // sequence 0, 2, 1.
    std::ranges::stable_sort(data->drawOrder, {}, [&](int bone) { return data->bones[bone].order; });
    built.emplace(description, data);
    return data;
}

// Checks the name alone and builds nothing, so Get may still throw for a rig that exists, over a
// missing parameter for instance.
bool RigData::Exists(std::string_view description) {
    const std::vector<std::string_view> parts = SplitField(description, ';');
    return !parts.empty() && !parts.front().empty() && RigCatalogue::Instance().TryFind(parts.front()) != nullptr;
}

void RigData::AddText(const std::string& name, std::string xml) {
    RigCatalogue::Instance().Add(name, std::move(xml));
}

// Whole names with their folders, sorted, as the map keeps them.
std::vector<std::string> RigData::Names() {
    std::vector<std::string> names;
    for (const auto& [name, source] : RigCatalogue::Instance().sources) {
        names.push_back(name);
    }
    return names;
}

} // namespace engine
