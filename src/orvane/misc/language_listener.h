#pragma once

#include "engine/ui/text.h"
#include "orvane/controllers/main_controller.h"

#include <QString>

namespace Kestrelworks::Orvane::Misc {

struct Translations {
    QString en;
    QString pt;
    QString es;
    QString fr;
    QString de;
};

/// Keeps its object's `Text` in the current language, and cross-fades it when that changes. "#n" is a line break.
class LanguageListener final : public Component {
public:
    /// When given, the text is the string table's for this code, and `translations` is not used.
    QString code;
    Translations translations;

    void OnLanguageChanged(Language previousLanguage, Language currentLanguage);

private:
    void OnUpdate() override;
    void OnDisable() override;

    Text& _text() const;
    QString _value() const;
    void _SetAlpha(float alpha) const;
    Routine _FadeTo(float alpha) const;
    Routine _CrossFade() const;

    bool _isListening = false;
    RoutineHandle _coroutine;
};

} // namespace Kestrelworks::Orvane::Misc
