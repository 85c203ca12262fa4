#pragma once

#include "shell/shell.h"

/// The host of the panels that cover every other screen. Each is a child of its object.
class FullScreenController final : public Component, public FullScreenHost {
public:
    static inline Ref<FullScreenController> Instance;

    void ShowTextField(const QString& original, const QString& title, const Font& font, Color color,
                       int characterLimit) override;
    /// The comment editor.
    void ShowDoubleTextField();
    void ShowComments(const QString& foodCode, Ref<Animation> animation) override;
    void ShowQRCode() override;
    void ShowRating(const QString& orderCode, Ref<SceneObject> originObject, const QString& originData) override;
    void ShowOrder(const QString& orderCode) override;

private:
    void OnCreated() override { Instance = this; }

    template <class Panel>
    Panel& _panel() const {
        return *object().GetInChildren<Panel>();
    }
};
