#include "engine/locale/locale.h"

#include "engine/assets/content.h"
#include "engine/async/at_work.h"
#include "engine/async/own_work.h"
#include "engine/async/waits.h"
#include "engine/log.h"
#include "engine/log_keeping.h"
#include "engine/system/application.h"
#include "engine/system/preferences.h"
#include "engine/values/json.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace engine {
namespace {

constexpr char kPreferenceKey[] = "selected-locale";

// Where some words lie in a run of characters.
struct Span {
    std::uint32_t at = 0;
    std::uint32_t size = 0;
};

std::string_view View(std::string_view characters, Span span) {
    return characters.substr(span.at, span.size);
}

// A table's terms in order, in one run of characters. The languages that have the same terms, as the game's all do,
// share one list.
struct TermList {
    std::string characters;
    std::vector<Span> terms;

    std::string_view At(std::size_t i) const { return View(characters, terms[i]); }
    bool operator==(const TermList& other) const {
        return terms.size() == other.terms.size() &&
               std::ranges::all_of(std::views::iota(std::size_t{0}, terms.size()),
                                   [&](std::size_t i) { return At(i) == other.At(i); });
    }
};

// The list of the table read before, where it has the same terms. The languages are read on two threads.
std::shared_ptr<const TermList> Shared(TermList terms) {
    // Left for the end of the run, as the thread that reads ahead may still be reading while the program exits.
    static std::mutex& mutex = *new std::mutex;
    static std::shared_ptr<const TermList>& last = *new std::shared_ptr<const TermList>;
    const std::lock_guard lock(mutex);
    if (!last || *last != terms)
        last = std::make_shared<const TermList>(std::move(terms));
    return last;
}

// A language's texts, in the order of its terms, which a lookup halves, and in one run of characters. Every language is
// kept read, so that a change of language is had at once, and a node of a map with two strings of its own for each of
// its three thousand terms took some four times the room.
class Table {
public:
    // The text of `term`, or none where the table lacks it.
    std::optional<std::string_view> Find(std::string_view term) const {
        if (!m_terms)
            return std::nullopt;
        const std::vector<Span>& terms = m_terms->terms;
        const auto found =
            std::ranges::lower_bound(terms, term, {}, [this](Span span) { return View(m_terms->characters, span); });
        if (found == terms.end() || View(m_terms->characters, *found) != term)
            return std::nullopt;
        return View(m_characters, m_texts[static_cast<std::size_t>(found - terms.begin())]);
    }

    std::vector<std::string> Terms() const {
        std::vector<std::string> terms;
        for (std::size_t i = 0; m_terms && i < m_terms->terms.size(); ++i)
            terms.emplace_back(m_terms->At(i));
        return terms;
    }

    // A table as it is read, file by file.
    class Reading {
    public:
        // A file's terms, after those of the files before it, which keep their texts.
        void AddFile(const std::string& path, const Json& file) {
            const std::size_t before = m_entries.size();
            for (const auto& [term, value] : file.Members()) {
                const std::string text = value.AsString();
                m_entries.push_back({Place(term), Place(text)});
            }
            // Sorted by term with the earlier files' first where a term comes again, so that its first text is kept.
            const auto added = m_entries.begin() + static_cast<std::ptrdiff_t>(before);
            std::ranges::stable_sort(added, m_entries.end(), {}, [this](const Entry& entry) { return TermOf(entry); });
            std::ranges::inplace_merge(m_entries, added, {}, [this](const Entry& entry) { return TermOf(entry); });
            const auto again = std::ranges::unique(m_entries, [&](const Entry& first, const Entry& next) {
                if (TermOf(first) != TermOf(next))
                    return false;
                if (TextOf(first) != TextOf(next))
                    Log::Warning("{}: an earlier file has another text for \"{}\"", path, TermOf(next));
                return true;
            });
            m_entries.erase(again.begin(), again.end());
        }

        // Each run of characters is made as long as it is to be.
        Table Finish() && {
            TermList terms;
            Table table;
            std::size_t termBytes = 0;
            std::size_t textBytes = 0;
            for (const Entry& entry : m_entries) {
                termBytes += entry.term.size;
                textBytes += entry.text.size;
            }
            terms.characters.reserve(termBytes);
            terms.terms.reserve(m_entries.size());
            table.m_characters.reserve(textBytes);
            table.m_texts.reserve(m_entries.size());
            for (const Entry& entry : m_entries) {
                terms.terms.push_back(Table::Place(terms.characters, TermOf(entry)));
                table.m_texts.push_back(Table::Place(table.m_characters, TextOf(entry)));
            }
            table.m_terms = Shared(std::move(terms));
            return table;
        }

    private:
        struct Entry {
            Span term;
            Span text;
        };

        Span Place(std::string_view words) { return Table::Place(m_characters, words); }
        std::string_view TermOf(const Entry& entry) const { return View(m_characters, entry.term); }
        std::string_view TextOf(const Entry& entry) const { return View(m_characters, entry.text); }

        std::string m_characters;
        std::vector<Entry> m_entries; // by term
    };

private:
    static Span Place(std::string& characters, std::string_view words) {
        const Span span{static_cast<std::uint32_t>(characters.size()), static_cast<std::uint32_t>(words.size())};
        characters += words;
        return span;
    }

    std::shared_ptr<const TermList> m_terms;
    std::string m_characters;
    std::vector<Span> m_texts; // in the order of the terms
};

std::string& SelectedCode() {
    static std::string code(Locale::kFallback);
    return code;
}

void AddFile(Table::Reading& table, const std::string& path) {
    std::string error;
    const std::optional<Json> file = Json::TryParse(content::ReadText(path).value_or(""), &error);
    if (!file)
        return Log::Error("{}: {}", path, error);
    table.AddFile(path, *file);
}

Table ReadTable(std::string_view code) {
    const OwnWork::Timed timed("a language's texts read");
    Table::Reading table;
    for (const std::string& path : content::List(fmt::format("text/{}", code), ".json"))
        AddFile(table, path);
    return std::move(table).Finish();
}

// The tables held, by code, of the game's thread alone.
std::map<std::string, Table, std::less<>>& Tables() {
    static std::map<std::string, Table, std::less<>> tables;
    return tables;
}

// The tables of languages wanted soon, read one after another on a thread of their own, so that neither the first text
// shown nor choosing another language stops a frame to read its texts. A language chosen before the thread has come
// to it is read next, as the frames after the choice want its texts. A table that is wanted while the thread reads it
// is waited for, as the rest of its reading is shorter than all of it; one that the thread has not come to yet is read
// where it is wanted: it is the same table either way. The thread ends once it has read those it was given, and
// another begins for the next that are.
class TablesAhead {
public:
    ~TablesAhead() {
        m_stopping = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // Those neither held nor read ahead already join the end of those still to be read.
    void Start(const std::vector<std::string>& codes) {
        std::vector<std::string> fresh;
        for (const std::string& code : codes) {
            if (!m_tables.contains(code) && !Tables().contains(code) && std::ranges::find(fresh, code) == fresh.end())
                fresh.push_back(code);
        }
        if (fresh.empty())
            return;
        {
            const std::lock_guard lock(m_mutex);
            for (const std::string& code : fresh) {
                std::promise<Read>& promise = m_promises[code];
                m_tables.emplace(code, promise.get_future());
                m_queue.push_back(code);
            }
            if (std::exchange(m_running, true))
                return;
        }
        // The one before, if any, has said that it is done, and only returns.
        if (m_thread.joinable())
            m_thread.join();
        try {
            m_thread = std::thread([this] {
                const AtWork working;
                Application::MakeRoomInThreadHeap();
                for (std::string code; TakeNext(code);) {
                    Read read;
                    if (!m_stopping) {
                        KeepLogOnThisThread(&read.lines);
                        read.table = ReadTable(code);
                        KeepLogOnThisThread(nullptr);
                    }
                    const std::lock_guard lock(m_mutex);
                    const auto promise = m_promises.find(code);
                    promise->second.set_value(std::move(read));
                    m_promises.erase(promise);
                }
            });
        } catch (const std::system_error&) {
            // No thread could be had: each table still to be read is read when it is first wanted.
            const std::lock_guard lock(m_mutex);
            for (const std::string& code : m_queue) {
                m_tables.erase(m_tables.find(code));
                m_promises.erase(m_promises.find(code));
            }
            m_queue.clear();
            m_running = false;
        }
    }

    // The language goes to the head of those still to be read.
    void Prefer(std::string_view code) {
        const std::lock_guard lock(m_mutex);
        if (const auto queued = std::ranges::find(m_queue, code); queued != m_queue.end())
            std::rotate(m_queue.begin(), queued, std::next(queued));
    }

    // False while the language is still being read.
    bool IsReady(std::string_view code) const {
        const auto found = m_tables.find(code);
        return found == m_tables.end() || found->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    }

    // Empty for a language that is not read ahead, or that the thread has not come to yet, which is then left for
    // whoever wants it to read.
    std::optional<Table> Take(std::string_view code) {
        const auto found = m_tables.find(code);
        if (found == m_tables.end())
            return std::nullopt;
        if (found->second.wait_for(std::chrono::seconds(0)) != std::future_status::ready && Withdraw(code)) {
            m_tables.erase(found);
            return std::nullopt;
        }
        Read read = Waits::Get("a language's texts being read ahead", found->second);
        m_tables.erase(found);
        for (const auto& [level, line] : read.lines)
            Log::Write(level, line);
        return std::move(read.table);
    }

private:
    struct Read {
        Table table;
        std::vector<LogLine> lines;
    };

    // The next to read; false once there is none, from when the thread is done.
    bool TakeNext(std::string& code) {
        const std::lock_guard lock(m_mutex);
        if (m_queue.empty()) {
            m_running = false;
            return false;
        }
        code = std::move(m_queue.front());
        m_queue.pop_front();
        return true;
    }

    // Takes the language from those still to be read; false where the thread reads it already.
    bool Withdraw(std::string_view code) {
        const std::lock_guard lock(m_mutex);
        const auto queued = std::ranges::find(m_queue, code);
        if (queued == m_queue.end())
            return false;
        m_queue.erase(queued);
        m_promises.erase(m_promises.find(code));
        return true;
    }

    // Of the game's thread alone.
    std::map<std::string, std::future<Read>, std::less<>> m_tables;
    std::thread m_thread;
    // Shared with the thread, under the mutex.
    std::mutex m_mutex;
    std::deque<std::string> m_queue;
    std::map<std::string, std::promise<Read>, std::less<>> m_promises;
    bool m_running = false; // while a thread reads those queued
    std::atomic<bool> m_stopping = false;
};

TablesAhead& Ahead() {
    static TablesAhead ahead;
    return ahead;
}

const Table& TableOf(std::string_view code) {
    std::map<std::string, Table, std::less<>>& tables = Tables();
    if (const auto found = tables.find(code); found != tables.end())
        return found->second;

    std::optional<Table> ahead = Ahead().Take(code);
    return tables[std::string(code)] = ahead ? std::move(*ahead) : ReadTable(code);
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
    if (std::exchange(SelectedCode(), std::string(code)) == code)
        return;
    Ahead().Prefer(code);
    Locale::Changed().Raise();
}

} // namespace

const std::vector<std::string>& Locale::Available() {
    static auto& lists = *new content::OfEachRoot(+[] {
        return Json::Parse(content::ReadText("text/locales.json").value_or("[]")).As<std::vector<std::string>>();
    });
    return lists.Get();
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

void Locale::ReadAhead() {
    std::vector<std::string> codes;
    for (const std::string_view first : {std::string_view(Selected()), kFallback}) {
        if (IsAvailable(first))
            codes.emplace_back(first);
    }
    Ahead().Start(codes);
}

void Locale::ReadOthersAhead() {
    ReadAhead();
    Ahead().Start(Available());
}

bool Locale::IsReady(std::string_view code) {
    return Ahead().IsReady(code) && Ahead().IsReady(kFallback);
}

Event<>& Locale::Changed() {
    static Event<> changed;
    return changed;
}

std::string_view Locale::Text(std::string_view term, std::string_view code) {
    for (const std::string_view language : {IsAvailable(code) ? code : std::string_view(Selected()), kFallback}) {
        if (const std::optional<std::string_view> text = TableOf(language).Find(term); text && !text->empty())
            return *text;
    }
    return {};
}

bool Locale::HasTerm(std::string_view term) {
    return TableOf(kFallback).Find(term).has_value();
}

std::vector<std::string> Locale::Terms() {
    return TableOf(kFallback).Terms();
}

std::string Locale::NativeName(std::string_view code) {
    return DisplayName(code, IcuLocale(code));
}

std::string Locale::EnglishName(std::string_view code) {
    return DisplayName(code, icu::Locale::getEnglish());
}

} // namespace engine
