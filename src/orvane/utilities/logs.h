/*
 * Fixes the kinds of log line, the message texts and a set of error codes. The logger uses a
 * LogType value as an index into its table of names, colours and switches. Nothing here formats a
 * message: a text with "#" words is a template that has to be filled before it is logged, and the
 * others can be logged as they stand.
 */
#pragma once

#include "orvane/namespaces.h"

namespace Kestrelworks::Orvane::Utilities {

// The order is bound to the Kinds table in logger.cpp, which has one row for each of the eight
// values, from SETUP at 0 to WARNING at 7. Moving or inserting a value without its row gives lines
// the wrong name, colour and switch.
enum class LogType { SETUP, UNSET, OPTIMISATION, PRIMARY_INFO, SECONDARY_INFO, SUCCESS, ERROR, WARNING };

/// Error codes for the framework's users.
struct Errors {
    // These are C strings, so == between two of them compares addresses; put one side in a QString
    // to compare the text.
    static constexpr auto AlreadySubscribed = "ALREADY_SUBSCRIBED";
    static constexpr auto AlreadyRegistered = "ALREADY_REGISTERED";
    static constexpr auto AuthorNameAlreadyRegistered = "AUTHOR_NAME_ALREADY_REGISTERED";
    static constexpr auto WrongEmail = "WRONG_EMAIL";
    static constexpr auto WrongPassword = "WRONG_PASSWORD";
};

/// The log's messages. Whoever writes one replaces its "#" words.
struct Logs {
    // The logger matches this text and the next in full to hold them back while
    // LogIsNullAndIsReadyErrors is off; a variant with words added would get through.
    static constexpr auto IsNull = "You are trying to access a script while it is null.";
    static constexpr auto NotIsReady = "You are trying to access a script before it is ready.";
    static constexpr auto Ready = "Ready";
    // With "timeout" for #message this reads "Kill: timeout".
    static constexpr auto Kill = "Kill: #message";
    static constexpr auto WIFIRequired = "WIFI required.";
    static constexpr auto Start = "Start";
    static constexpr auto OnEnable = "OnEnable";
    static constexpr auto OnDisable = "OnDisable";
    static constexpr auto OnDestroy = "OnDestroy";
    static constexpr auto Framerate = "Framerate";
    static constexpr auto Unload = "Unload";
    static constexpr auto Collection = "Collection";
    // Both words need a value: EN and FR give "OnLanguageChanged = EN -> FR".
    static constexpr auto OnLanguageChanged = "OnLanguageChanged = #previousLanguage -> #currentLanguage";
    static constexpr auto OnThemeChanged = "OnThemeChanged = #previousTheme -> #currentTheme";
    static constexpr auto GatewayCouldNotBeFound = "Gateway could not be found.";
    static constexpr auto OnNetworkStatusChanged =
        "OnNetworkStatusChanged = #previousNetworkStatus -> #currentNetworkStatus";
    static constexpr auto OnBroadcastReceived = "OnBroadcastReceived = #fromAddress -> #data";
    static constexpr auto OnBroadcastNotReceived = "Could not discover the designated MultiplayerServerController";
    static constexpr auto ActivityDifferential = "ActivityDifferential: #message";
    static constexpr auto OnNewHandshake = "OnNewHandshake: #message";
    static constexpr auto OnUpdatedHandshake = "OnUpdatedHandshake: #message";
    static constexpr auto OnTimeout = "OnTimeOut: #message";
    static constexpr auto OnConnected = "OnConnected";
    static constexpr auto OnDisconnected = "OnDisconnected";
    static constexpr auto OnPingPong = "OnPingPong";
    static constexpr auto OnRequest = "OnRequest";
    static constexpr auto OnResponse = "OnResponse";
    static constexpr auto PingPongSent = "PingPong sent";
    static constexpr auto PingPongFailed = "PingPong failed: #message";
    static constexpr auto PingPongReceived = "PingPong received";
    static constexpr auto RequestSent = "Request sent: #message";
    // Has the same two words as ResponseFailed, so one pair of replacements fills either.
    static constexpr auto RequestFailed = "Request failed: #reason -> #data";
    static constexpr auto RequestReceieved = "Request received: #message";
    static constexpr auto ResponseSent = "Response sent: #message";
    static constexpr auto ResponseFailed = "Response failed: #reason -> #data";
    static constexpr auto ResponseReceieved = "Response received: #message";
};

} // namespace Kestrelworks::Orvane::Utilities
