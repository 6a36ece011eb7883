#include "transfer/frmWriteProcess1.h"

#include "base/errors.h"
#include "base/main_window.h"
#include "base/shared_state.h"
#include "link/link.h"
#include "platform/strings.h"
#include "platform/twips.h"
#include "platform/ui_seam.h"
#include "transfer/transfer.h"
#include "transfer/transfer_link.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <chrono>
#include <exception>

#include <sys/resource.h>

namespace varn {

namespace {

frmWriteProcess1* g_running = nullptr;
bool g_transferRunning = false;

constexpr int kBarMax = 30;

// CPU time of the whole process so far (user and system).
double processCpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1000.0 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1000.0;
}

} // namespace

frmWriteProcess1::frmWriteProcess1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    using platform::twips;
    setObjectName(QStringLiteral("frmWriteProcess1"));
    setModal(true);
    setFixedSize(twips(4380), twips(825));
    setAutoFillBackground(true);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setGeometry(0, 0, width(), height());

    Label1 = new QLabel(Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(QFont(QStringLiteral("Arial"), 9));
    Label1->setGeometry(twips(120), twips(60), width() - twips(240), twips(270));

    Shape1 = new QFrame(Frame1);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setStyleSheet(QStringLiteral("QFrame#Shape1 { border: 1px solid white; }"));
    Shape1->setGeometry(twips(105), twips(360), width() - twips(210), twips(330));

    ProgressBar1 = new platform::ProgressBar(Frame1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, kBarMax);
    ProgressBar1->setGeometry(Shape1->geometry().adjusted(1, 1, -1, -1));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);
    connect(Timer1, &QTimer::timeout, this, &frmWriteProcess1::Timer1_Timer);

    Form_Load();
}

frmWriteProcess1::~frmWriteProcess1()
{
    if (g_running == this)
        g_running = nullptr;
}

frmWriteProcess1* frmWriteProcess1::running() { return g_running; }

void frmWriteProcess1::Form_Load() { ProgressBar1->setValue(1); }

void frmWriteProcess1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (m_activated)
        return;
    m_activated = true;
    m_busy = true;
    // The transfer runs from the event loop of the modal show, once the
    // window is on screen.
    QTimer::singleShot(0, this, &frmWriteProcess1::Form_Activate);
}

void frmWriteProcess1::Form_Activate()
{
    m_busy = true;
    g_running = this;
    fTallyReset();
    try {
        QCoreApplication::processEvents();
        const std::int16_t mode = MdiState::nUpDownCompare;
        int label = 0;
        int interval = 0;
        switch (mode) {
        case 1: m_failureCode = kErrDownload; label = 257; interval = 800; break;
        case 0: m_failureCode = kErrUpload; label = 258; interval = 40; break;
        case 2: m_failureCode = kErrCompare; label = 259; interval = 40; break;
        default: break;
        }
        const TransferRoutine routine = fTransferRoutine(mode, nDownloadGroup);
        if (!routine)
            throw std::logic_error("no transfer for this mode");
        Label1->setText(platform::LoadResString(label));
        // The whole window shows before the line work starts, not only its
        // label: the first look of the window is no part of the transfer,
        // whose wall and CPU time are counted from here.
        repaint();
        Timer1->setInterval(interval);
        const double cpu0 = processCpuMs();
        const auto wall0 = std::chrono::steady_clock::now();
        m_result = routine();
        fTally().wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count();
        fTally().cpuMs = processCpuMs() - cpu0;
    } catch (const std::exception&) {
        // A failure of the window's own steps: the mode's message (code 0,
        // "UnKnow Error !", when the mode was none).
        Timer1->stop();
        fShowErrMsg(m_failureCode);
        m_result = -1;
    }
    fTally().result = m_result;
    if (m_result == 0)
        ProgressBar1->setValue(kBarMax);
    Timer1->stop();
    if (fPortOpen())
        fCommClose();
    g_running = nullptr;
    m_busy = false;
    done(m_result == 0 ? QDialog::Accepted : QDialog::Rejected);
}

void frmWriteProcess1::Timer1_Timer()
{
    if (ProgressBar1->value() < ProgressBar1->maximum() - 1)
        ProgressBar1->setValue(ProgressBar1->value() + 2);
}

void frmWriteProcess1::stepBar() { ProgressBar1->setValue(ProgressBar1->value() + 1); }

void frmWriteProcess1::closeEvent(QCloseEvent* e)
{
    if (m_busy) {
        e->ignore();
        return;
    }
    QDialog::closeEvent(e);
}

void frmWriteProcess1::reject()
{
    // Esc: the window goes only when its routine has ended.
    if (!m_busy)
        QDialog::reject();
}

// ---------------------------------------------------------------------------
// The show of the window and the end of the transfer.

bool fTransferRunning() { return g_transferRunning; }

void fShowWriteProcess()
{
    if (g_transferRunning)
        return; // one transfer at a time
    g_transferRunning = true;
    fForgetPortOpenFailure();
    std::int16_t result = -1;
    int failureCode = 0;
    {
        QWidget* owner = QApplication::activeWindow();
        frmWriteProcess1 window(owner);
        window.exec();
        result = window.result();
        failureCode = window.failureCode();
    }
    g_transferRunning = false;

    const auto panel = [](int id) { StatusBar1().setText(kPanelProgress, platform::LoadResString(id)); };
    const auto box = [](int id, const QString& title) {
        platform::ui().message(platform::LoadResString(id), title, platform::MsgIcon::Information,
            platform::MsgButtons::Ok);
    };
    // A port that could not be opened keeps its reason in the panel: the
    // mode's failure text would hide which device failed and why.
    const QString portFailure = fPortOpenFailure();
    const auto failed = [&](int id) {
        if (portFailure.isEmpty())
            panel(id);
        else
            StatusBar1().setText(kPanelProgress, portFailure);
    };
    const bool ok = result == 0;
    switch (failureCode) {
    case kErrDownload:
        if (!ok) {
            failed(261);
            break;
        }
        panel(264);
        box(264, QStringLiteral("Download"));
        break;
    case kErrUpload:
        if (!ok) {
            failed(260);
            break;
        }
        panel(263);
        box(263, QStringLiteral("Upload"));
        break;
    case kErrCompare: ok ? panel(265) : failed(262); break;
    default: break;
    }
}

} // namespace varn
