#pragma once

#include "widgets/piece.h"

/// A long text over a form, to be scrolled through and accepted at its end, or closed.
class TermsController final : public Component {
public:
    Callback OnAccepted;

    Ref<GameObjectController> fullScreenGameObjectController;
    Ref<ScrollView> scrollRect;
    /// Offers to scroll, while the end is out of sight.
    Ref<SceneObject> scroller;

    /// Opens it. The caller has asked the input gate.
    void Open();
    /// Accepts.
    void ToggleEnd();
    /// Closes without accepting.
    void ToggleStop();
    void Scroll();

private:
    void OnUpdate() override;

    Routine _ToggleStart();
    Routine _Close(bool isAccepted);
    Routine _Scroll();

    QString _backButtonCode;
};

/// Covers its parent while it is open. `textPath` names a text resource, in which "#NL" ends a paragraph too.
Piece Terms(const QString& title, const QString& textPath, const QString& acceptText);
