#include "shell/program.h"

#include "shell/agreescreen.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"

#include <QApplication>

namespace tessavue {

bool agreementPending(const std::optional<QString>& agreeField)
{
    return !agreeField || *agreeField == QLatin1String("no");
}

Program::Program(const StateFolder& state, Assembly assemble)
    : m_state(state), m_assemble(std::move(assemble))
{
}

Program::~Program() = default;

void Program::start()
{
    const QString agreePath = m_state.pathFor(QString::fromLatin1(kAgreeFile));
    if (!agreementPending(readStateFile(agreePath))) {
        openMainWindow();
        return;
    }
    const QString licensePath =
        m_state.programFolder() + QLatin1Char('/') + QString::fromLatin1(kLicenseFile);
    m_agree = std::make_unique<AgreeScreen>(readAgreementText(licensePath));
    connect(m_agree.get(), &AgreeScreen::accepted, this, &Program::accept);
    connect(m_agree.get(), &AgreeScreen::declined, this, &Program::end);
    m_agree->show();
    m_agree->activateWindow();
}

void Program::accept()
{
    // A folder that refuses the write only means the agreement shows again next
    // time; the user who just accepted still goes on.
    writeStateFile(m_state.pathFor(QString::fromLatin1(kAgreeFile)), QStringLiteral("yes"));
    // The frame shows before the agreement closes, so the program never runs
    // without a window in between.
    openMainWindow();
    m_agree->hide();
    m_agree.release()->deleteLater();
}

void Program::end()
{
    emit ended();
    QApplication::exit(0);
}

void Program::openMainWindow()
{
    m_main = std::make_unique<MainWindow>();
    if (m_assemble)
        m_assemble(*m_main);
    m_main->showMaximized();
    m_main->activateWindow();
}

}  // namespace tessavue
