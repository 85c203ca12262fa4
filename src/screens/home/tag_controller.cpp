/*
 * Shows one tag as a chip, hands a press to the root as the new active tag, and fades to its new
 * colour when the root announces the change.
 */
#include "screens/home/tag_controller.h"

#include "shell/shell.h"
#include "widgets/widgets.h"

bool TagController::isActive() const {
    return m_tag == Root().activeTag;
}

void TagController::SetSelf(const QString& data) {
    m_tag = data;
    _text().text = m_tag;
    _text().color = _color();
    // The width comes from the text just set, so the text has to be assigned first.
    rect().sizeDelta = {*_text().PreferredWidth() + 2 * space::List, rect().sizeDelta().y};
    Root().OnTagChanged.Add(this, &TagController::OnTagChanged);
}

void TagController::Run() {
    if (InteractibilityController::AllowInput())
        ForceRun();
}

void TagController::ForceRun() {
    if (isActive())
        return;
    HapticController::Run();
    Root().Tag(m_tag);
}

void TagController::OnTagChanged() {
    _coroutine.Stop();
    const auto paint = [this](Color color) { _text().color = color; };
    _coroutine = StartRoutine(LerperController::Lerp(motion::Snap, _text().color(), _color(), paint));
}
