#pragma once

#include "app_support/customer.h"
#include "cloud/client.h"
#include "shell/shell.h"
#include "support/framework_phone.h"
#include "support/test_backend.h"

struct AppSetup {
    bool hasDemoCatalogue = false; ///< in place of the small one; it is slow to make
    /// Changes the catalogue before it is laid in.
    std::function<void(local_backend::Catalogue&, double nowMillis)> amend;
    QSize screen{450, 900}; ///< pixels
    int topInset = 0;
    QString backendFolder; ///< where the backend keeps its data; none keeps it in memory
    TestBackend::Reach reach = TestBackend::Reach::InProcess;
};

/// The screens on which the looks are judged: short, tall, and wide.
inline const std::array<QSize, 3> LookScreens{{{375, 667}, {450, 900}, {500, 900}}};

/// The whole app on the phone without a screen, with the local backend at the far end of its network.
/// The phone waits before it acts while the app blocks input.
class AppPhone : public FrameworkPhone {
public:
    explicit AppPhone(const AppSetup& setup = {});
    ~AppPhone() override;

    TestBackend backend;
    /// What the app is told keeps the backend from answering, as the program learns it from its local backend.
    std::function<QString()> backendFault;
    /// What the app is told keeps it from keeping its own files, as the program learns it from its data folder.
    std::function<QString()> folderFault;
    /// Why the backend could not keep a change that it refused, as the program learns it from its local backend.
    std::function<QString()> unstoredFault;

    /// Starts a run of the app, which is then on its splash.
    void Launch();
    /// Starts a run, and waits until the first screen takes input.
    void Open();
    /// Quits, and opens the app again with the same files and backend.
    void Restart() { Open(); }

    /// Before a run: gives the customer an account at the backend. Gives the user's code.
    QString Register(const Customer& customer = {});
    /// The same, with the login stored on the phone, so that the next run signs in by itself.
    QString SignIn(const Customer& customer = {});
    /// Sets the user's stars at a restaurant in the backend. A running app hears of it within seconds.
    void PutStars(const QString& userCode, const QString& restaurantCode, int count,
                  const QString& cityCode = small::Istanbul);
    /// In a run, past the screens: orders one of each food, with only the choices that it cannot go without. Gives the
    /// order's code.
    QString PlaceOrder(const QString& restaurantCode = small::Kozbasi,
                       const QStringList& foodCodes = {small::AdanaDurum}, int paymentMethod = PayByCash);

    /// Waits until the string table's text of this code shows.
    void WaitForText(const QString& code) { WaitFor(AppStrings::Get(code)); }

private:
    std::optional<cloud::Client> _client;
};
