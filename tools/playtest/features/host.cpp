// What a server, or a failing phone, could do to the game. JSON is written with single quotes.

#include "host/host.h"
#include "engine/values/strings.h"
#include "host/services/advert_service.h"
#include "playtest/driver.h"

#include <fstream>
#include <sstream>

namespace playtest {
namespace {

// Plays the part of the server and the phone: it pushes messages, changes remote settings, makes
// host calls fail and turns adverts on. Nearly all of it goes through TheHost, which dereferences
// the current host, so a host has to be running when these steps are used. Payload turns the
// script's single quotes into the double quotes that JSON needs.
host::Host& TheHost() {
    return *host::Host::Current();
}

// The payload may be left out, which gives an empty string. Otherwise one word is taken:
// {'type':'add_gem'} becomes {"type":"add_gem"}.
std::string Payload(Words& words) {
    return words.AtEnd() ? std::string() : engine::Replace(words.Text(), "'", "\"");
}

const Arrangement kPush("push KIND JSON",
                        "Pushes a message from the server: push order \"{'type':'add_gem','add_gem':5}\"",
                        [](Driver& driver, Words& words) {
                            // The kind is read before the call, because Payload takes the next
                            // word and the order of evaluating arguments is not fixed.
                            const std::string kind = words.Text();
                            TheHost().Push(kind, Payload(words));
                            driver.RunFrames(1);
                        });

const Arrangement kMessage("host-message NAME [PAYLOAD]", "Sends any message of the host to the game",
                           [](Driver& driver, Words& words) {
                               const std::string name = words.Text();
                               TheHost().GetBridge().Send(name, Payload(words));
                               driver.RunFrames(1);
                           });

const Arrangement kRemote("remote KEY VALUE", "Changes a remote setting until the next restart",
                          [](Driver&, Words& words) {
                              // No frame is run here, so the game gets its next update from a
                              // later step.
                              const std::string key = words.Text();
                              TheHost().SetRemoteConfig(key, Payload(words));
                          });

const Arrangement kRemoteFile("remote-file KEY FILE",
                              "Changes a remote setting to the text of a file until the next restart",
                              [](Driver&, Words& words) {
                                  const std::string key = words.Text();
                                  const std::string path = words.Text();
                                  // The text is handed over as it stands in the file, without the
                                  // change of quotes, so JSON in it is written with double quotes.
                                  std::ifstream file(path);
                                  if (!file)
                                      Fail("no file {}", path);
                                  std::ostringstream text;
                                  text << file.rdbuf();
                                  TheHost().SetRemoteConfig(key, text.str());
                              });

const Arrangement kFault("host-fault METHOD Fail|NeverAnswer|None", "Makes a call to the host go wrong",
                         [](Driver&, Words& words) {
                             const std::string method = words.Text();
                             TheHost().GetBridge().SetFault(method, words.Choice<host::Fault>());
                         });

// The flag is a static of the advert service, so no host is needed. Whatever word is not "on"
// turns adverts off.
const Arrangement kAdverts("adverts on|off",
                           "Lets the host's advert network fill requests; scripts start without adverts, so that no "
                           "advert offer takes its turn of chance",
                           [](Driver&, Words& words) { host::AdvertService::filled = words.Text() == "on"; });

} // namespace
} // namespace playtest
