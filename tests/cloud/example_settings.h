#pragma once

#include "codec/json.h"

/// A settings file for a hosted project.
inline codec::Json ExampleSettings() {
    return {{"projectId", "demo"},
            {"apiKey", "KEY"},
            {"storageBucket", "demo.bucket"},
            {"passPhrase", "TestPassPhrase123456"},
            {"emailSalt", std::string(64, 'e')},
            {"phoneSalt", std::string(64, 'f')}};
}
