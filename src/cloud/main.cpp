// fernhollow-cloud: the cloud service's commands for the people who run it.

#include "cloud/apertium_translator.h"
#include "cloud/checks.h"
#include "cloud/http_server.h"
#include "cloud/operator.h"
#include "cloud/service.h"
#include "engine/assets/content.h"
#include "engine/values/date_time.h"
#include "engine/values/word_filter.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <filesystem>
#include <fstream>

namespace {

// Gives the present in Unix milliseconds, the unit of the stored creation and expiry times. A
// command reads it once and passes it down, so a mail's creation and expiry count from the same
// moment.
std::int64_t Now() {
    return engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds();
}

// What parsing writes into: main binds options to these fields by reference, so the object must
// exist before the binding and last through the parse. A field whose option is absent keeps its
// default, and an empty `postgres`, `mail.to` or word list path is read later as not given. ban
// and pardon share `tag`, which works because one run takes a single command.
struct Options {
    std::filesystem::path cloudFolder = ".";
    std::string postgres;
    cloud::operators::Mail mail;
    cloud::operators::Code code;
    std::string tag;
    std::string reason;
    cloud::HttpServer::Options server{.stopOnSignals = true};
    std::string apertium = "http://127.0.0.1:2737";
    std::filesystem::path blockedWords;
    std::filesystem::path allowedWords;
};

// A word list given on the command line, or else the game's own in the content folder beside this program.
std::vector<std::string> ReadWords(const std::filesystem::path& given, std::string_view own) {
    const std::filesystem::path file = given.empty() ? engine::content::Path(own) : given;
    std::ifstream stream(file);
    if (!stream) {
        // A list that the operator named must open, or serving ends before it starts; the game's
        // own may be missing, at the cost of a warning and an empty list.
        if (!given.empty())
            throw std::runtime_error(fmt::format("The word list {} cannot be read.", file.string()));
        fmt::print(stderr, "The game's word list {} is not there: names and chat pass unfiltered.\n", file.string());
        return {};
    }
    // Stream-buffer iterators keep every byte, where reading with >> would drop the line ends that
    // separate the words.
    return engine::WordFilter::ReadList(std::string(std::istreambuf_iterator<char>(stream), {}));
}

// A connection string wins over the folder: with both --postgres and --cloud given, this does not
// open cloud.db.
std::unique_ptr<cloud::Store> OpenStore(const Options& options) {
    if (!options.postgres.empty())
        return cloud::OpenPostgresStore(options.postgres);
    return cloud::OpenSqliteStore(options.cloudFolder / "cloud.db");
}

void Print(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        fmt::print("{}\n", line);
}

// Takes over the store and passes it on to the service. The word lists are read first, so an
// unreadable one throws before anything listens. The service is declared before the server that
// uses it, and so outlives it when both are destroyed in reverse order.
int Serve(std::unique_ptr<cloud::Store> store, const Options& options) {
    cloud::Settings settings{.blockedWords = ReadWords(options.blockedWords, cloud::BlockedWordsFile),
                             .allowedWords = ReadWords(options.allowedWords, cloud::AllowedWordsFile)};
    // The word none leaves the translator unset; other text is handed on as the web service's
    // address.
    if (options.apertium != "none")
        settings.translator = std::make_shared<cloud::ApertiumTranslator>(options.apertium);
    cloud::Service service(std::move(store), std::move(settings));
    cloud::HttpServer server(service, options.server);
    // The port is asked of the server, because with --port 0 the options still hold 0. PostgreSQL
    // is printed by name alone, as a connection string may hold a password.
    fmt::print("Serving the cloud of {} on http://{}:{}, translating through {}\n",
               options.postgres.empty() ? options.cloudFolder.string() : "PostgreSQL", options.server.address,
               server.Port(), options.apertium);
    // Output to a pipe or file is buffered, and Run returns only when serving ends; without the
    // flush this line could stay unseen until then.
    std::fflush(stdout);
    server.Run();
    return 0;
}

} // namespace

// Declares the commands, parses, then runs the one given. The exit status is 0 on success and 1
// when a command throws; for a bad command line or --help, CLI11 supplies it.
int main(int argc, char** argv) {
    Options options;
    CLI::App app("The cloud service of Fernhollow: mail, reward codes and bans.", "fernhollow-cloud");
    app.add_option("--cloud", options.cloudFolder, "The cloud folder that the games share (its cloud.db)")
        ->option_text("DIR");
    app.add_option("--postgres", options.postgres,
                   "Keep the cloud in PostgreSQL instead, which several servers may share (a libpq connection string)")
        ->option_text("CONNECTION");
    app.require_subcommand(1);

    // The second require_subcommand makes mail alone an error, since it names no action. It
    // returns the same App, so the pointer still refers to mail.
    CLI::App* mail = app.add_subcommand("mail", "Send and list mail")->require_subcommand(1);
    CLI::App* send = mail->add_subcommand("send", "Send a mail to one player, or to everyone");
    send->add_option("--to", options.mail.to, "The player's tag; everyone when absent");
    send->add_option("--title", options.mail.title, "The title, or a term of the game's (KEY_...)")->required();
    send->add_option("--content", options.mail.content, "The text, or a term of the game's (KEY_...)");
    send->add_option("--rewards", options.mail.rewards, "What the mail gives, as gems,50;Dreamflower_1,2");
    send->add_option("--days", options.mail.days, "Days for which it may be claimed; 0 for ever");
    CLI::App* mails = mail->add_subcommand("list", "List the mails sent");

    CLI::App* code = app.add_subcommand("code", "Make and list reward codes")->require_subcommand(1);
    CLI::App* add = code->add_subcommand("add", "Make a reward code");
    add->add_option("code", options.code.code, "The code, matched in any case")->required();
    add->add_option("--rewards", options.code.rewards, "What it gives, as gems,50;Dreamflower_1,2")->required();
    add->add_option("--uses", options.code.uses, "How many players may redeem it; -1 for any number");
    add->add_option("--days", options.code.days, "Days for which it may be redeemed; 0 for ever");
    CLI::App* codes = code->add_subcommand("list", "List the codes");

    CLI::App* ban = app.add_subcommand("ban", "Ban a player");
    ban->add_option("tag", options.tag, "The player's tag")->required();
    ban->add_option("--reason", options.reason, "Why, for the player's game");
    CLI::App* pardon = app.add_subcommand("pardon", "Lift a player's ban");
    pardon->add_option("tag", options.tag, "The player's tag")->required();

    CLI::App* serve = app.add_subcommand("serve", "Serve the games over HTTP until stopped");
    serve->add_option("--address", options.server.address, "The address to listen on");
    serve->add_option("--port", options.server.port, "The port to listen on; 0 picks a free one");
    serve->add_option("--threads", options.server.threads,
                      "The threads that answer calls, each with a connection of its own to the store");
    serve->add_option("--translation-key", options.server.translationKey,
                      "The key that the chat's translation endpoint asks for");
    serve->add_option("--blocked-words", options.blockedWords,
                      "The words that names and chat may not hold, one a line; by default the game's own list");
    serve->add_option("--allowed-words", options.allowedWords,
                      "Harmless words that hold a blocked one, one a line; by default the game's own");
    serve->add_option("--apertium", options.apertium,
                      "The Apertium web service (apertium-apy) that translates chat lines; none for no translation");

    // On a bad command line or a call for help the macro returns from main, so no store is opened.
    CLI11_PARSE(app, argc, argv);
    try {
        const std::unique_ptr<cloud::Store> store = OpenStore(options);
        // These tests ask the innermost commands, since mail itself counts as parsed for both send
        // and list.
        if (send->parsed())
            fmt::print("Sent mail {}.\n", cloud::operators::SendMail(*store, options.mail, Now()));
        else if (mails->parsed())
            Print(cloud::operators::ListMails(*store));
        else if (add->parsed())
            cloud::operators::AddCode(*store, options.code, Now());
        else if (codes->parsed())
            Print(cloud::operators::ListCodes(*store));
        else if (ban->parsed())
            cloud::operators::Ban(*store, options.tag, options.reason, Now());
        else if (pardon->parsed())
            cloud::operators::Pardon(*store, options.tag);
        else if (serve->parsed())
            return Serve(OpenStore(options), options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
