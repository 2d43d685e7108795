#include "engine/locale/locale.h"

#include "engine/assets/content.h"
#include "engine/log.h"
#include "engine/log_keeping.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"

#include <chrono>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr char kPreferenceKey[] = "selected-locale";

using Table = std::map<std::string, std::string, std::less<>>;

std::string& SelectedCode() {
    static std::string code(Locale::kFallback);
    return code;
}

void AddFile(Table& table, const std::string& path) {
    std::string error;
    const std::optional<Json> file = Json::TryParse(content::ReadText(path).value_or(""), &error);
    if (!file)
        return Log::Error("{}: {}", path, error);
    for (const auto& [term, value] : file->Members()) {
        const std::string text = value.AsString();
        if (table.try_emplace(term, text).first->second != text)
            Log::Warning("{}: an earlier file has another text for \"{}\"", path, term);
    }
}

Table ReadTable(std::string_view code) {
    Table table;
    for (const std::string& path : content::List(fmt::format("text/{}", code), ".json"))
        AddFile(table, path);
    return table;
}

// The tables of languages read ahead, one after another on a thread of their own, so that neither the first text
// shown nor a change of language stops a frame to read them. A table that is wanted before the thread has come to it
// is read where it is wanted: it is the same table either way.
class TablesAhead {
public:
    ~TablesAhead() {
        {
            const std::lock_guard lock(m_mutex);
            m_queue.clear();
        }
        if (m_thread.joinable())
            m_thread.join();
    }

    // Queues these languages behind those still to be read, but for those read or queued already.
    void Start(const std::vector<std::string>& codes) {
        const std::lock_guard lock(m_mutex);
        for (const std::string& code : codes) {
            if (m_tables.contains(code))
                continue;
            std::promise<Read> promise;
            m_tables.emplace(code, promise.get_future());
            m_queue.emplace_back(code, std::move(promise));
        }
        if (m_reading || m_queue.empty())
            return;
        // A thread that found nothing more to read has left its loop, and ends at once.
        if (m_thread.joinable())
            m_thread.join();
        m_reading = true;
        try {
            m_thread = std::thread([this] { ReadQueued(); });
        } catch (const std::system_error&) {
            // No thread could be had: each table is read when it is first wanted.
            m_reading = false;
            for (const auto& [code, promise] : m_queue)
                m_tables.erase(code);
            m_queue.clear();
        }
    }

    // False while the language is still being read.
    bool IsReady(std::string_view code) const {
        const auto found = m_tables.find(code);
        return found == m_tables.end() || found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Empty for a language that is not read ahead, or not yet: one wanted before the thread has come to it, as the
    // chosen one is at a start in another language, is read here rather than waited for.
    std::optional<Table> Take(std::string_view code) {
        const auto found = m_tables.find(code);
        if (found == m_tables.end())
            return std::nullopt;
        if (found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            LetGo([&](std::string_view each) { return each == code; });
            return std::nullopt;
        }
        Read read = found->second.get();
        m_tables.erase(found);
        for (const auto& [level, line] : read.lines)
            Log::Write(level, line);
        return std::move(read.table);
    }

    // Lets go of the languages that `leaves` picks, read or still to be read; one being read is let go of once read.
    template <class Leaves>
    void LetGo(const Leaves& leaves) {
        const std::lock_guard lock(m_mutex);
        std::erase_if(m_queue, [&](const auto& queued) { return leaves(queued.first); });
        std::erase_if(m_tables, [&](const auto& entry) { return leaves(entry.first); });
    }

private:
    struct Read {
        Table table;
        std::vector<LogLine> lines;
    };

    void ReadQueued() {
        for (;;) {
            std::pair<std::string, std::promise<Read>> next;
            {
                const std::lock_guard lock(m_mutex);
                if (m_queue.empty()) {
                    m_reading = false;
                    return;
                }
                next = std::move(m_queue.front());
                m_queue.pop_front();
            }
            Read read;
            KeepLogOnThisThread(&read.lines);
            read.table = ReadTable(next.first);
            KeepLogOnThisThread(nullptr);
            next.second.set_value(std::move(read));
        }
    }

    std::map<std::string, std::future<Read>, std::less<>> m_tables;
    std::mutex m_mutex; // for what follows, which the thread shares
    std::deque<std::pair<std::string, std::promise<Read>>> m_queue;
    bool m_reading = false; // a thread takes from the queue
    std::thread m_thread;
};

TablesAhead& Ahead() {
    static TablesAhead ahead;
    return ahead;
}

std::map<std::string, Table, std::less<>>& Tables() {
    static std::map<std::string, Table, std::less<>> tables;
    return tables;
}

const Table& TableOf(std::string_view code) {
    auto& tables = Tables();
    if (const auto found = tables.find(code); found != tables.end())
        return found->second;

    std::optional<Table> ahead = Ahead().Take(code);
    return tables[std::string(code)] = ahead ? std::move(*ahead) : ReadTable(code);
}

// The languages that texts are shown in: the selected one, and English for what it lacks.
bool IsShown(std::string_view code) {
    return code == SelectedCode() || code == Locale::kFallback;
}

icu::Locale IcuLocale(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    return icu::Locale::forLanguageTag(std::string(tag), status);
}

std::string DisplayName(std::string_view code, const icu::Locale& language) {
    icu::UnicodeString name;
    std::string text;
    return IcuLocale(code).getDisplayName(language, name).toUTF8String(text);
}

std::string NearestTo(std::string_view tag) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale wanted = IcuLocale(tag);
    wanted.addLikelySubtags(status);
    const std::string language = wanted.getLanguage();
    for (const std::string& code : {std::string(tag), language + '-' + wanted.getScript(), language}) {
        if (Locale::IsAvailable(code))
            return code;
    }
    return std::string(Locale::kFallback);
}

void Switch(std::string_view code) {
    if (std::exchange(SelectedCode(), std::string(code)) != code)
        Locale::Changed().Raise();
}

} // namespace

const std::vector<std::string>& Locale::Available() {
    static const auto codes =
        Json::Parse(content::ReadText("text/locales.json").value_or("[]")).As<std::vector<std::string>>();
    return codes;
}

bool Locale::IsAvailable(std::string_view code) {
    return std::ranges::find(Available(), code) != Available().end();
}

const std::string& Locale::Selected() {
    return SelectedCode();
}

void Locale::Select(std::string_view code) {
    if (!IsAvailable(code))
        return;
    Preferences::SetString(kPreferenceKey, std::string(code));
    Switch(code);
}

void Locale::Restore(std::string_view systemLanguage) {
    const std::string remembered = Preferences::GetString(kPreferenceKey);
    Switch(IsAvailable(remembered) ? remembered : NearestTo(systemLanguage));
}

void Locale::ReadSelectedAhead() {
    std::vector<std::string> codes;
    for (const std::string_view code : {std::string_view(Selected()), kFallback}) {
        if (IsAvailable(code) && std::ranges::find(codes, code) == codes.end())
            codes.emplace_back(code);
    }
    Ahead().Start(codes);
}

void Locale::ReadAllAhead() {
    std::vector<std::string> codes;
    for (const std::string& code : Available()) {
        if (!Tables().contains(code))
            codes.push_back(code);
    }
    Ahead().Start(codes);
}

void Locale::KeepOnlySelected() {
    std::erase_if(Tables(), [](const auto& entry) { return !IsShown(entry.first); });
    Ahead().LetGo([](std::string_view code) { return !IsShown(code); });
}

bool Locale::IsReady(std::string_view code) {
    return Ahead().IsReady(code);
}

Event<>& Locale::Changed() {
    static Event<> changed;
    return changed;
}

const std::string& Locale::Text(std::string_view term, std::string_view code) {
    for (const std::string_view language : {IsAvailable(code) ? code : std::string_view(Selected()), kFallback}) {
        const Table& table = TableOf(language);
        if (const auto found = table.find(term); found != table.end() && !found->second.empty())
            return found->second;
    }
    static const std::string missing;
    return missing;
}

bool Locale::HasTerm(std::string_view term) {
    return TableOf(kFallback).contains(term);
}

std::vector<std::string> Locale::Terms() {
    std::vector<std::string> terms;
    for (const auto& [term, text] : TableOf(kFallback))
        terms.push_back(term);
    return terms;
}

std::string Locale::NativeName(std::string_view code) {
    return DisplayName(code, IcuLocale(code));
}

std::string Locale::EnglishName(std::string_view code) {
    return DisplayName(code, icu::Locale::getEnglish());
}

} // namespace engine
