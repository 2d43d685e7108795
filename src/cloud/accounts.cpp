// Signing in, and what an account keeps for itself: documents, the backup, achievements and scores.

#include "cloud/ids.h"
#include "cloud/operations.h"
#include "engine/values/encoding.h"

using engine::Json;

namespace cloud {
namespace {

// Equal input gives an equal digest, which is what lets the queries find secrets and tokens by
// plain comparison.
std::string Hash(std::string_view secret) {
    return engine::Sha256Hex(engine::AsBytes(secret));
}

// A device's proof that it holds the account, kept only as its digest. An account may have one for each device.
std::string NewSecret(Store& store, const std::string& account) {
    // The plain secret exists only in the returned string; the store cannot give it back later.
    std::string secret = NewId();
    store.Run("INSERT INTO credentials VALUES (?, ?)", {account, Hash(secret)});
    return secret;
}

Json Links(Store& store, const std::string& account) {
    Json links = Json::Object();
    for (const Row& row :
         store.Run("SELECT provider, player FROM links WHERE account = ? ORDER BY provider", {account}))
        links.Set(row.Text(0), row.Text(1));
    return links;
}

void RefuseIfBanned(Store& store, const std::string& account) {
    // An account without a row in players counts as not banned.
    if (store.FindInteger("SELECT banned FROM players WHERE account = ?", {account}).value_or(0) != 0)
        Refuse(Status::Forbidden, "banned");
}

// The last step of every way to sign in. The ban is tested before a token is made, so a banned
// account gets no session.
Json Session(Call& call, const std::string& account, std::string secret) {
    RefuseIfBanned(call.store, account);
    const std::string token = NewId() + NewId();
    // Only digests are stored, of the token and of the device's secret. This must stay ahead of
    // the answer below, which moves the secret away.
    call.store.Run("INSERT INTO sessions (token, account, issued, device) VALUES (?, ?, ?, ?)",
                   {Hash(token), account, call.now, Hash(secret)});
    return Json::Object(
        {{"account", account}, {"secret", std::move(secret)}, {"token", token}, {"links", Links(call.store, account)}});
}

// {"account", "secret"} of this device, both absent for a new account. An account from before secrets takes the one
// that it is given now.
Json SignIn(Call& call) {
    const std::string account = call.OptionalText("account", 64);
    const std::string secret = call.OptionalText("secret", 128);
    if (account.empty()) {
        const std::string fresh = NewId();
        return Session(call, fresh, NewSecret(call.store, fresh));
    }
    // Tells an account that has no credentials yet from one whose secret must be checked.
    const auto known = call.store.FindInteger("SELECT count(*) FROM credentials WHERE account = ?", {account});
    if (known.value_or(0) == 0) {
        if (secret.empty())
            return Session(call, account, NewSecret(call.store, account));
        // The device keeps the secret it sent, which from now on is the one that SignIn compares
        // with.
        call.store.Run("INSERT INTO credentials VALUES (?, ?)", {account, Hash(secret)});
        return Session(call, account, secret);
    }
    // Account and secret must match in the same row; the secret of any one of the account's
    // devices will do.
    if (!call.store.FindInteger("SELECT 1 FROM credentials WHERE account = ? AND secret = ?", {account, Hash(secret)}))
        Refuse(Status::Unauthorized, "this device does not hold that account");
    return Session(call, account, secret);
}

// {"provider", "player", "token"}: the account linked to the player, linking the current one (of the token) or a new
// one if the player has none yet.
Json SignInWith(Call& call) {
    const std::string provider = call.Text("provider", 64);
    const std::string player = call.Text("player", 128);
    std::string current;
    if (const std::string token = call.OptionalText("token", 128); !token.empty()) {
        current = call.store.FindText("SELECT account FROM sessions WHERE token = ?", {Hash(token)}).value_or("");
        // A token that finds no session is refused. Going on with an empty account would link the
        // player to a new account instead of the one the caller meant.
        if (current.empty())
            Refuse(Status::Unauthorized, "the session has ended: sign in again");
    }
    // RETURNING yields a row only if the insert took place, so one statement both links and tells
    // whether the link is new. If the link exists already, the id made here is dropped.
    const bool linkedNow = !call.store
                                .Run("INSERT INTO links VALUES (?, ?, ?) ON CONFLICT DO NOTHING RETURNING account",
                                     {provider, player, current.empty() ? NewId() : current})
                                .empty();
    // Read back after the insert, so it names the holder whether this call made the link or an
    // earlier one did.
    const std::string owner =
        call.store.FindText("SELECT account FROM links WHERE provider = ? AND player = ?", {provider, player}).value();
    // With a session on account A and a player linked to B, nothing is moved: the caller gets the
    // conflict and both accounts keep their links.
    if (!current.empty() && current != owner)
        throw Refusal(Status::Conflict, "Linked to another account", "ERROR_CREDENTIAL_ALREADY_IN_USE");
    // Without a session, the player's name alone would open an existing account, so that needs
    // trustProviderNames. A link made just now leads only to a fresh account and may pass.
    if (current.empty() && !call.service.GetSettings().trustProviderNames && !linkedNow)
        Refuse(Status::Forbidden, "this cloud cannot check that name: sign in on the device that linked it");
    // Each success adds another credential to the account, even when the caller came with a
    // session.
    return Session(call, owner, NewSecret(call.store, owner));
}

Json Unlink(Call& call) {
    const std::string provider = call.Text("provider", 64);
    // Tested first because the delete would succeed without removing anything. The account in the
    // condition keeps a caller to its own links.
    if (!call.store.FindInteger("SELECT 1 FROM links WHERE provider = ? AND account = ?", {provider, call.account}))
        Refuse(Status::NotFound, "not linked");
    call.store.Run("DELETE FROM links WHERE provider = ? AND account = ?", {provider, call.account});
    return Json::Object({{"links", Links(call.store, call.account)}});
}

Json ReadLinks(Call& call) {
    return Json::Object({{"links", Links(call.store, call.account)}});
}

std::string Collection(const Call& call) {
    return call.Text("collection", 128);
}

Json StoredDocument(Call& call, const std::string& collection) {
    const auto text = call.store.FindText("SELECT json FROM documents WHERE account = ? AND collection = ?",
                                          {call.account, collection});
    // A document that was never written and one that does not parse both read as an empty object,
    // so a first merge needs no earlier set.
    return text ? Json::TryParse(*text).value_or(Json::Object()) : Json::Object();
}

void StoreDocument(Call& call, const std::string& collection, const Json& document) {
    call.store.Run("INSERT INTO documents VALUES (?, ?, ?) ON CONFLICT (account, collection) DO UPDATE SET json = "
                   "excluded.json",
                   {call.account, collection, document.Dump()});
}

// Objects are merged member by member, and any other value replaces the old one whole, arrays
// included. Merging {"a": {"y": 3}, "b": 4} into {"a": {"x": 1, "y": 2}} gives {"a": {"x": 1, "y":
// 3}, "b": 4}.
void MergeInto(Json& target, const Json& changes) {
    for (const auto& [name, value] : changes.Members()) {
        if (value.IsObject() && target[name].IsObject())
            MergeInto(target.GetOrAdd(name), value);
        else
            target.Set(name, value);
    }
}

Json ReadDocument(Call& call) {
    // The document goes out as text inside "json", while SetDocument and MergeDocument take it in
    // as an object.
    return Json::Object({{"json", StoredDocument(call, Collection(call)).Dump()}});
}

Json SetDocument(Call& call) {
    // Replaces the whole document: members that the new one lacks are gone.
    StoreDocument(call, Collection(call), call.Object("json"));
    return Json::Object();
}

// Reads, changes and writes back the whole document. Another write to the same collection between
// the read and the store would be lost.
Json MergeDocument(Call& call) {
    const std::string collection = Collection(call);
    Json document = StoredDocument(call, collection);
    MergeInto(document, call.Object("json"));
    StoreDocument(call, collection, document);
    return Json::Object();
}

Json UploadSave(Call& call) {
    const std::string part = call.Text("part", 64);
    const auto data = engine::FromBase64(call.Text("data", Service::MaxLargeBodyBytes));
    if (!data)
        Refuse(Status::BadRequest, "\"data\" must be Base64");
    // The caller's own fields are kept, but the three below are set afterwards and so override any
    // it sent under those names. The timestamp is in seconds: 5999 milliseconds give 5.
    Json meta = call.Object("meta");
    meta.Set("timestamp", call.now / 1000)
        .Set("size", static_cast<std::int64_t>(data->size()))
        .Set("sha256", engine::Sha256Hex(*data));
    // Keeps one backup for each account and part. Data and meta change in the same statement, so
    // the digest in the meta belongs to the data beside it.
    call.store.Run("INSERT INTO saves VALUES (?, ?, ?, ?) ON CONFLICT (account, part) DO UPDATE SET data = "
                   "excluded.data, meta = excluded.meta",
                   {call.account, part, *data, meta.Dump()});
    return Json::Object({{"meta", meta}});
}

Json DownloadSave(Call& call) {
    const auto rows = call.store.Run("SELECT data, meta FROM saves WHERE account = ? AND part = ?",
                                     {call.account, call.Text("part", 64)});
    if (rows.empty())
        Refuse(Status::NotFound, "no backup");
    // Null if the column holds something other than a blob, which the test below treats as damage.
    const auto* data = std::get_if<Blob>(&rows.front().values.at(0));
    const Json meta = Json::TryParse(rows.front().Text(1)).value_or(Json::Object());
    // Recomputes the digest that UploadSave recorded, so that data changed since then is refused
    // instead of being restored.
    if (!data || engine::Sha256Hex(*data) != meta.GetString("sha256"))
        Refuse(Status::Failed, "the backup is damaged");
    return Json::Object({{"data", engine::ToBase64(*data)}, {"meta", meta}});
}

// Describes a backup without loading its data, so unlike DownloadSave it does not notice damage.
Json SaveMeta(Call& call) {
    const auto meta = call.store.FindText("SELECT meta FROM saves WHERE account = ? AND part = ?",
                                          {call.account, call.Text("part", 64)});
    if (!meta)
        Refuse(Status::NotFound, "no backup");
    return Json::Object({{"meta", Json::TryParse(*meta).value_or(Json::Object())}});
}

Json UpdateAchievement(Call& call) {
    // The steps never go down: with 7 stored, a late report of 5 leaves 7. The answer is the same
    // either way.
    call.store.Run("INSERT INTO achievements VALUES (?, ?, ?) ON CONFLICT (account, id) DO UPDATE SET steps = CASE "
                   "WHEN excluded.steps > achievements.steps THEN excluded.steps ELSE achievements.steps END",
                   {call.account, call.Text("id", 128), call.Integer("steps", INT32_MIN, INT32_MAX)});
    return Json::Object();
}

Json UpdateScore(Call& call) {
    // Keeps the best score in the same manner; a first score is stored whatever its value,
    // negative ones included.
    call.store.Run("INSERT INTO scores VALUES (?, ?, ?) ON CONFLICT (account, board) DO UPDATE SET score = CASE "
                   "WHEN excluded.score > scores.score THEN excluded.score ELSE scores.score END",
                   {call.account, call.Text("board", 128), call.Integer("score", INT64_MIN, INT64_MAX)});
    return Json::Object();
}

Json Achievements(Call& call) {
    Json list = Json::Array();
    for (const Row& row :
         call.store.Run("SELECT id, steps FROM achievements WHERE account = ? ORDER BY id", {call.account}))
        list.Add(Json::Object({{"id", row.Text(0)}, {"steps", row.Integer(1)}}));
    return Json::Object({{"achievements", list}});
}

Json Leaderboards(Call& call) {
    // The place is one more than the number of strictly higher scores, so equals share it: 90, 80,
    // 80 and 70 are placed 1, 2, 2 and 4, each of 4.
    const char* query = "SELECT board, score,"
                        " (SELECT count(*) + 1 FROM scores WHERE board = own.board AND score > own.score),"
                        " (SELECT count(*) FROM scores WHERE board = own.board)"
                        " FROM scores AS own WHERE account = ? ORDER BY board";
    Json list = Json::Array();
    for (const Row& row : call.store.Run(query, {call.account})) {
        list.Add(Json::Object(
            {{"board", row.Text(0)}, {"score", row.Integer(1)}, {"place", row.Integer(2)}, {"of", row.Integer(3)}}));
    }
    return Json::Object({{"boards", list}});
}

constexpr std::size_t Small = Service::MaxBodyBytes;
constexpr std::size_t Large = Service::MaxLargeBodyBytes;

} // namespace

void ClearAwayOldSessions(Store& store, std::int64_t now) {
    // Age counts from the time that Session wrote. The product, 2,678,400,000, does not fit in 32
    // bits, so MillisecondsPerDay has to be a wider type.
    store.Run("DELETE FROM sessions WHERE issued < ?", {now - 31 * MillisecondsPerDay});
}

namespace {

// The two ways to sign in are open to anyone and do not touch call.account; every other handler
// here relies on it. Large bodies are for the three operations that carry a document or a backup.
constexpr Operation Operations[] = {
    {"sign_in", Access::Anyone, Small, SignIn},
    {"sign_in_with", Access::Anyone, Small, SignInWith},
    {"unlink", Access::Writes, Small, Unlink},
    {"links", Access::Reads, Small, ReadLinks},
    {"document_read", Access::Reads, Small, ReadDocument},
    {"document_set", Access::Writes, Large, SetDocument},
    {"document_merge", Access::Writes, Large, MergeDocument},
    {"save_upload", Access::Writes, Large, UploadSave},
    {"save_download", Access::Reads, Small, DownloadSave},
    {"save_meta", Access::Reads, Small, SaveMeta},
    {"achievement", Access::Writes, Small, UpdateAchievement},
    {"score", Access::Writes, Small, UpdateScore},
    {"achievements", Access::Reads, Small, Achievements},
    {"leaderboards", Access::Reads, Small, Leaderboards},
};

} // namespace

// The span points at a constant array that lasts as long as the program, so callers may keep it.
std::span<const Operation> AccountOperations() {
    return Operations;
}

} // namespace cloud
