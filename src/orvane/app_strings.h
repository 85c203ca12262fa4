#pragma once

#include "orvane/controllers/io_controller.h"
#include "orvane/table.h"

namespace Kestrelworks::Orvane {

/// One text for each language.
using AppString = TableEntry<QString>;

/// The texts of the interface: `AppStrings::Get("CLOSED")`.
class AppStrings final : public Table<AppStrings, IOController, QString> {
public:
    /// `{"all": [{"code": "CLOSED", "values": ["Kapalı"]}]}`. When given, it replaces `appStrings` at the set-up.
    /// A malformed one is logged, and the start-up stops there.
    TextAsset textAsset;
    std::vector<AppString> appStrings;

private:
    friend Table;

    static int _CurrentIndex();
    std::vector<AppString>& _entries() { return appStrings; }

    Routine _Setup() override;
};

/// The live table, in order of code.
struct AppStringsHelper {
    AppStringsHelper();

    std::vector<AppString> all;
};

} // namespace Kestrelworks::Orvane
