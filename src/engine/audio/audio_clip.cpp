/*
 * Reads the table of sounds into shared clips by name, and finds them there for code and for
 * template fields.
 */
#include "engine/audio/audio_clip.h"

#include "engine/assets/content.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"

namespace engine {
namespace {

using Clips = std::map<std::string, Shared<AudioClip>, std::less<>>;

Clips ReadIndex() {
    Clips clips;
    const std::string index = content::ReadText("sound/index.tsv").value_or("");
    for (const std::string& row : Split(index, '\n', SplitOptions::RemoveEmpty)) {
        const std::vector<std::string> cells = Split(row, '\t');
        // A row holds name, file below `sound/` and seconds; with fewer cells `at` throws. A later
        // row replaces an earlier one of its name.
        clips[cells.at(0)] = MakeShared<AudioClip>(cells.at(0), "sound/" + cells.at(1), ParseFloat(cells.at(2)));
    }
    return clips;
}

} // namespace

Shared<AudioClip> AudioClip::Find(std::string_view name) {
    static auto& indices = *new content::OfEachRoot(ReadIndex);
    const Clips& clips = indices.Get();
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : found->second;
}

void ParseField(std::string_view text, Shared<AudioClip>& clip) {
    clip = AudioClip::Find(text);
    // Empty text gives an empty clip without complaint.
    if (!clip && !text.empty())
        throw std::invalid_argument("no such sound");
}

} // namespace engine
