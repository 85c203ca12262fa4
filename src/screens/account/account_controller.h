#pragma once

#include "shell/shell.h"

class ScrollRectInterceptor;

/// The account tab: the login, the inviting restaurant, the user's scores, and the account's deletion.
class AccountController final : public TabPage {
public:
    static inline Ref<AccountController> Instance;

    AccountController() : TabPage(AccountTab) {}

    Ref<Text> email;
    Ref<Text> phone;
    Ref<Text> password;
    Ref<Image> image; ///< the eye
    Sprite visible;   ///< the eye while the password is masked
    Sprite invisible;
    Ref<SceneObject> scan;
    Ref<SceneObject> restaurant;
    Ref<Image> restaurant_Logo;
    Ref<Text> restaurant_Name;
    Ref<SceneObject> message; ///< stands in for the scores until the user has rated
    Ref<SceneObject> scores;
    Ref<Text> score_Taste;
    Ref<Text> score_Portion;
    Ref<Text> score_Rewards;
    Ref<ScrollRectInterceptor> sheet;

    /// Shows or masks the password.
    void RunPassword();
    void Run();
    /// Opens the inviting restaurant, or the scanner for a user who has none.
    void ForceRun();
    void RunDelete();
    void OnRunDeleteResponse(bool value);

private:
    void OnCreated() override { Instance = this; }
    Routine _SetSelf() override;

    void _ShowPassword(bool isShown);
    void _ShowInviter(const User& user);
    void _ShowScores(const User& user);
    Routine _RunDeleteFinalise();

    bool _isPasswordShown = false;
};
