// Start-up: the agreement screen while the terms are not accepted, then the frame.
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tessavue {

class AgreeScreen;
class MainWindow;
class StateFolder;

// True while the terms have not been accepted: agree.dat's first field is exactly
// "no", or the file cannot be read at all.
bool agreementPending(const std::optional<QString>& agreeField);

inline constexpr auto kAgreeFile = "agree.dat";
inline constexpr auto kLicenseFile = "license.txt";

class Program : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Program)
public:
    // Fills the empty frame: its screens, its main menu and its open step.
    using Assembly = std::function<void(MainWindow&)>;

    Program(const StateFolder& state, Assembly assemble);
    ~Program() override;

    // Runs the agreement screen's open step.
    void start();

    AgreeScreen* agreeScreen() const { return m_agree.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }

signals:
    // The user ended the program from the agreement screen; nothing was written.
    void ended();

private:
    void accept();
    void end();
    void openMainWindow();

    const StateFolder& m_state;
    Assembly m_assemble;
    std::unique_ptr<AgreeScreen> m_agree;
    std::unique_ptr<MainWindow> m_main;
};

}  // namespace tessavue
