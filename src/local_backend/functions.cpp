/*
 * Runs the function that a request names and sends back its encrypted reply. CallFunction looks up
 * the name, finds the sender, opens the arguments and checks for room before the function runs,
 * then checks the caller's usage afterwards. A Refusal becomes an ordinary reply with a reason in
 * it, whereas a failed Require ends the request with an error status.
 */
#include "local_backend/functions.h"

#include "codec/aes_controller.h"
#include "local_backend/accounts.h"
#include "local_backend/call.h"
#include "local_backend/feedback.h"
#include "local_backend/invitations.h"
#include "local_backend/orders.h"
#include "local_backend/quota.h"
#include "local_backend/store_bound.h"
#include "local_backend/tokens.h"
#include "local_backend/verification.h"

#include <map>

namespace local_backend {
namespace {

using Function = void (*)(Call&);

/// The phone key among the arguments is not trusted: only the caller's own number is set free.
void DeleteAccount(Call& call) {
    Erase(call, call.caller);
}

// An unknown name ends the request here, before the sender is looked up or an envelope is opened.
Function Named(const QString& name) {
    static const std::map<QString, Function> Functions = {{"startVerification", StartVerification},
                                                          {"finishVerification", FinishVerification},
                                                          {"QR", RedeemInvitation},
                                                          {"order", PlaceOrder},
                                                          {"orderStatus", ChangeOrderStatus},
                                                          {"comment", PostComment},
                                                          {"complain", FileComplaint},
                                                          {"delete", DeleteAccount}};
    Require(Functions.contains(name), Status::NotFound, "There is no such function.");
    return Functions.at(name);
}

// Gives a discarded value when the text cannot be decrypted, is no JSON or is JSON but no object.
// Parsed JSON is never discarded, so the caller can tell failure from empty arguments.
codec::Json Opened(const QString& envelope, const QString& passPhrase) {
    const auto text = codec::AESController::Decrypt(envelope, passPhrase);
    const auto arguments = text ? codec::ParseJson(*text, MostJsonMembers) : std::nullopt;
    return arguments && arguments->is_object() ? *arguments : codec::Json(codec::Json::value_t::discarded);
}

codec::Json Arguments(const Request& request, const QString& passPhrase) {
    // Arguments that the request already carries spare a second decryption. They may themselves be
    // discarded, so the check below covers both sources.
    const codec::Json arguments =
        request.arguments ? *request.arguments : Opened(codec::MemberText(JsonBody(request), "data"), passPhrase);
    Require(!arguments.is_discarded(), Status::Malformed, "The envelope cannot be read.");
    return arguments;
}

} // namespace

// Has two kinds of failure: none means that the body holds no envelope at all, a discarded value
// that there is one but it could not be opened.
std::optional<codec::Json> OpenArguments(const Request& request, const QString& passPhrase) {
    if (!request.json || !request.json->is_object() || !codec::Member(*request.json, "data").is_string())
        return std::nullopt;
    return Opened(codec::MemberText(*request.json, "data"), passPhrase);
}

Reply CallFunction(const Context& context, const Request& request, const QString& name) {
    const Function function = Named(name);
    const auto sender = Sender(context, request);
    Require(sender.has_value(), Status::Unauthenticated, "Nobody is signed in.");
    const QString& passPhrase = context.settings.passPhrase;

    // Arguments throws on an unreadable envelope, so no function ever runs with discarded
    // arguments.
    Call call{context, *sender, Arguments(request, passPhrase)};
    // An order under way may still be moved, and an account deleted, however full the store is.
    RequireStoreRoom(context, function == ChangeOrderStatus || function == DeleteAccount ? 0 : 1);
    // Whatever a call makes or grows is the caller's, wherever it is kept.
    const Usage before = DocumentUsage(context, *sender);
    // The check for an anonymous sender stands inside the try, so that it too is answered as a
    // result. Deletion is the one function open to such a sender.
    try {
        RefuseUnless(!sender->isAnonymous() || function == DeleteAccount, "NOT_REGISTERED");
        function(call);
    } catch (const Refusal& refusal) {
        // Replaces whatever the function had already put in the reply.
        call.reply = {{"result", refusal.what()}};
    }
    if (function != DeleteAccount)
        RequireDocumentRoom(context, *sender, before);
    // The outer result is the cipher text, and the reply inside has its own keys: a refused caller
    // decrypts {"result": "NOT_REGISTERED"}, for example.
    return JsonReply({{"result", codec::AESController::Encrypt(codec::JsonText(call.reply), passPhrase)}});
}

} // namespace local_backend
