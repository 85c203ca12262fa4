/*
 * Waits until the main controller is ready, then sets the text and listens for changes of
 * language. A change swaps the text through a fade, or at once if the object is inactive.
 * `_coroutine` holds the running fade, which a further change of text or a disabling stops first.
 */
#include "orvane/misc/language_listener.h"

#include "orvane/controllers/lerper_controller.h"

namespace Kestrelworks::Orvane::Misc {

namespace {

constexpr float FadeSeconds = 0.25f;

QString Translated(const Translations& translations, Language language) {
    switch (language) {
    case Language::EN: return translations.en;
    case Language::PT: return translations.pt;
    case Language::ES: return translations.es;
    case Language::FR: return translations.fr;
    case Language::DE: return translations.de;
    default: return {};
    }
}

} // namespace

void LanguageListener::OnLanguageChanged(Language, Language) {
    // A fade still under way may go on, since it reads the value itself at its midpoint.
    if (_value() == _text().text())
        return;
    _coroutine.Stop();
    if (object().activeInHierarchy())
        _coroutine = StartRoutine(_CrossFade());
    else
        _text().text = _value();
}

void LanguageListener::OnUpdate() {
    if (_isListening || !MainController::IsReady())
        return;
    // Set once and not cleared, so that the listener is added a single time.
    _isListening = true;
    _text().text = _value();
    MainController::Instance->onLanguageChanged.Add(this, &LanguageListener::OnLanguageChanged);
}

void LanguageListener::OnDisable() {
    // A fade that is cut off must not leave the text faint, or in the old language.
    if (!_coroutine)
        return;
    _coroutine.Stop();
    _text().text = _value();
    _SetAlpha(1);
}

Text& LanguageListener::_text() const {
    return *object().Get<Text>();
}

QString LanguageListener::_value() const {
    QString value = code.isEmpty() ? Translated(translations, MainController::Language) : AppStrings::Get(code, -1);
    return value.replace("#n", "\n");
}

void LanguageListener::_SetAlpha(float alpha) const {
    _text().color = _text().color().WithAlpha(alpha);
}

// Starts from the present alpha, so a fade that replaces a stopped one goes on without a jump.
Routine LanguageListener::_FadeTo(float alpha) const {
    return LerperController::Lerp(FadeSeconds, _text().color().a, alpha, [this](float value) { _SetAlpha(value); });
}

Routine LanguageListener::_CrossFade() const {
    // The text is swapped while it is invisible; the two halves take 0.25 seconds each.
    co_await _FadeTo(0);
    _text().text = _value();
    co_await _FadeTo(1);
}

} // namespace Kestrelworks::Orvane::Misc
