/*
 * Answers the tracker requests against the shared store, with the caller's nowMs as the one time
 * for the whole request. Handle sends "initialize" to the login and every other name to a table of
 * report kinds, the same table Knows consults. The login finds or creates the player of a device,
 * records the request, and builds its answer from the boards, the settings and the pending
 * rewards. A report goes through its kind, its player and its fields before it is stored, so a
 * failure in any of these leaves no report behind.
 */
#include "server/TrackerEndpoints.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "leaderboards/SeededRandom.h"
#include "server/FormFields.h"
#include "server/GameStore.h"
#include "server/LeaderboardAnswers.h"
#include "server/LeagueSeasons.h"
#include "server/ProfileText.h"
#include "server/RequestError.h"
#include "server/RequestPlayer.h"
#include "server/ServerSettings.h"
#include "services/PlayerProgress.h"
#include "services/SentSessionDataContainer.h"

namespace server {
namespace {

// What a report field must hold; everything is stored as the text received.
enum class FieldKind { Text, Integer, ProgressSteps, SessionQueue };

struct ReportField {
    const char* name;
    FieldKind kind;
};

// One row of the table below. With namesPlayer set, the request must lead to a player and the
// report is stored under that id; otherwise it is stored without one. The fields are checked in
// the order given, so the first bad one decides the error.
struct ReportKind {
    std::string_view endpoint;
    bool namesPlayer;
    std::vector<ReportField> fields;
};

// Built on the first call and kept until the program ends, which is why FindReport may hand out
// pointers into it. A new report needs only a row here, as long as an existing FieldKind fits its
// fields.
const std::vector<ReportKind>& ReportKinds() {
    using enum FieldKind;
    static const std::vector<ReportKind> kinds{
        {"performance",
         false,
         {{"deviceModel", Text},
          {"deviceOs", Text},
          {"qualitySetting", Integer},
          {"initialFps", Text},
          {"finalFps", Text}}},
        {"updatePlayerProgress", true, {{"progress", ProgressSteps}}},
        {"updateSession",
         true,
         {{"duration", Integer},
          {"rewardedWatched", Integer},
          {"interstitialWatched", Integer},
          {"bannerWatched", Integer},
          {"estBannerRevenue", Integer},
          {"estInterstitialRevenue", Integer},
          {"estRewardedRevenue", Integer}}},
        {"updateSessionData", true, {{"sessionData", SessionQueue}, {"mediation", Integer}}},
        {"updateSessionDataSuccess", false, {{"keys", Text}}},
        {"updatePlayerAppsFlyerAttributes", true, {{"conversionData", Text}}},
        {"updatePlayerPushAttributes", true, {{"pushToken", Text}}},
        {"updatePlayerAbTestAttributes", true, {{"abTestId", Integer}, {"abTestGroup", Integer}}},
        {"updatePlayerAdvertiserId", true, {{"advertiserId", Text}}},
    };
    return kinds;
}

// Null for an unknown name, and for "initialize" too, since the login has no row in the table.
const ReportKind* FindReport(std::string_view endpoint) {
    const auto& kinds = ReportKinds();
    const auto found = std::find_if(kinds.begin(), kinds.end(),
                                    [endpoint](const ReportKind& kind) { return kind.endpoint == endpoint; });
    return found == kinds.end() ? nullptr : &*found;
}

// Returns the error for the caller to throw, so the throw stays visible in the flow of Check.
RequestError NotRecords(const char* field, const char* what) {
    return RequestError(RequestError::Malformed, fmt::format("the field \"{}\" is not {}", field, what));
}

// Read with the game's own records, so what the game sends is exactly what passes.
void Check(const FormFields& form, const ReportField& field) {
    // The values read are dropped: a field passes when nothing throws.
    switch (field.kind) {
        case FieldKind::Text:
            form.Text(field.name);
            return;
        case FieldKind::Integer:
            form.Integer(field.name);
            return;
        case FieldKind::ProgressSteps: {
            const nlohmann::json steps = form.Json(field.name);
            // Needed before the loop: iterating a JSON null runs zero times, so null would
            // otherwise pass as an empty list. An empty array does pass.
            if (!steps.is_array()) throw NotRecords(field.name, "a JSON array of progress steps");
            try {
                // Only JSON exceptions are reworded below; a RequestError from the form keeps its
                // own text.
                for (const nlohmann::json& step : steps) PlayerProgress::FromJson(step);
            } catch (const nlohmann::json::exception&) {
                throw NotRecords(field.name, "a JSON array of progress steps");
            }
            return;
        }
        case FieldKind::SessionQueue:
            try {
                SentSessionDataContainer::FromJsonText(form.Text(field.name));
            } catch (const nlohmann::json::exception&) {
                throw NotRecords(field.name, "a queue of session records");
            }
            return;
    }
}

// Left out of the fields by both places that store a request, so the key reaches neither the
// reports nor a dump of them.
constexpr const char* kSecretKeyField = "secretKey";

}  // namespace

// Only references are kept: the store, the seasons and the settings must outlive this object.
TrackerEndpoints::TrackerEndpoints(GameStore& store, LeagueSeasons& seasons, const ServerSettings& settings)
    : _store(store), _seasons(seasons), _settings(settings) {}

bool TrackerEndpoints::Knows(std::string_view endpoint) {
    return endpoint == "initialize" || FindReport(endpoint) != nullptr;
}

nlohmann::ordered_json TrackerEndpoints::Handle(std::string_view endpoint, const FormFields& form,
                                                std::int64_t nowMs) {
    if (endpoint == "initialize") return Initialize(form, nowMs);
    return Report(endpoint, form, nowMs);
}

// Logs a device in and returns everything the game needs to start. The player must be settled
// first, because the stored report, the boards and the rewards all depend on the id.
nlohmann::ordered_json TrackerEndpoints::Initialize(const FormFields& form, std::int64_t nowMs) {
    const std::string& deviceId = form.Text("deviceId");
    // The device id is the only thing that tells players apart here, so all clients sending an
    // empty one would share a single player.
    if (deviceId.empty()) throw RequestError(RequestError::Malformed, "the field \"deviceId\" is empty");
    PlayerStore& players = _store.Players();
    PlayerRecord player;
    if (std::optional<PlayerRecord> known = players.FindByDevice(deviceId)) {
        player = *known;
        // The country is renewed at each login, so a changed setting also reaches existing
        // players. The local copy is updated along with the store because the boards and the
        // answer below use it.
        player.Country = _settings.CountryCode;
        players.Seen(player.Id, player.Country, nowMs);
    } else {
        player = players.Create(deviceId, _settings.CountryCode, nowMs);
        // The default profile is seeded from the player's id, which exists only after Create;
        // hence the second write.
        player.Profile = ProfileText::Default(SeededRandom::SeedOf(player.Id), player.Country);
        players.SetProfile(player.Id, player.Profile);
    }
    _store.Reports().Add(nowMs, "initialize", player.Id, form.ToJsonWithout(kSecretKeyField).dump());

    std::vector<nlohmann::ordered_json> infos;
    for (const Board& board : _seasons.BoardsOf(player, nowMs))
        infos.push_back(LeaderboardAnswers::Info(board, _seasons.SeasonOf(board), _settings.GameId));
    // The dumped members are JSON text inside JSON: a settings object {"a":1} travels as the
    // string "{\"a\":1}", not as a nested object. The ordered type keeps the members in the order
    // written here.
    nlohmann::ordered_json answer{{"ServerReturnCode", 0},
                                  {"playerId", player.Id},
                                  {"gameSettings", _settings.GameSettings.dump()},
                                  {"serverTime", nowMs},
                                  {"settings", _settings.RemoteSettings.dump()},
                                  {"countryCode", player.Country},
                                  {"leaderboards", LeaderboardAnswers::InfosText(infos)}};
    // Rewards go out only where the game takes them in: with its leaderboards set up.
    if (_settings.LeaderboardsOn())
        answer["rewards"] = LeaderboardAnswers::RewardsText(_store.Rewards().TakePending(player.Id, nowMs));
    // With leaderboards off, "rewards" is absent, not empty, and TakePending is not called.
    return answer;
}

nlohmann::ordered_json TrackerEndpoints::Report(std::string_view endpoint, const FormFields& form,
                                                std::int64_t nowMs) {
    const ReportKind* kind = FindReport(endpoint);
    // Tested here as well as in Knows, since the pointer is used below and Handle passes on any
    // name.
    if (!kind) throw RequestError(RequestError::UnknownEndpoint, fmt::format("no endpoint \"{}\"", endpoint));
    std::optional<std::int64_t> playerId;
    // Resolved before the fields are checked, so a request wrong in both ways fails on its player.
    if (kind->namesPlayer) playerId = RequestPlayer::Of(_store.Players(), form).Id;
    for (const ReportField& field : kind->fields) Check(form, field);
    // Stored from the form itself, not from what Check parsed. It comes after the last check, so a
    // refused report adds no row.
    _store.Reports().Add(nowMs, endpoint, playerId, form.ToJsonWithout(kSecretKeyField).dump());
    // The inner braces are a name and value pair, so this is the object {"ServerReturnCode":0},
    // not an array.
    return {{"ServerReturnCode", 0}};
}

}  // namespace server
