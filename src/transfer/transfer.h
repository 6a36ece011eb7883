#pragma once
// Download, upload and compare, and the progress window they run in.
//
// A starter (a command of the main window or of a settings window) sets
// MdiState::nUpDownCompare (0 upload, 1 download, 2 compare) and, for a
// download, nDownloadGroup (0 the whole third-series configuration, 1 its
// channel A, 2 its channel B, 3 the timer set, 4 the counter set), then
// calls fShowProgressWindow(). The progress window runs the one routine
// they choose and closes itself; when the show returns the transfer is
// over and the port is closed.
#include <cstdint>

namespace varn {

// A transfer routine: 0 success; any other value a failure whose message
// the routine has shown.
using TransferRoutine = std::int16_t (*)();

// Timer/counter downloads: the timer set (group 3), the counter set (4).
std::int16_t fDownload_J2();
std::int16_t fDownload_J4();
// Third-series downloads: the whole configuration the settings select
// (group 0), its channel A (1) and its channel B (2), each as the
// configuration's row lists it.
std::int16_t fDownload_J8_All();
std::int16_t fDownload_J8_A();
std::int16_t fDownload_J8_B();
// The upload into nUploadBuf (family in MdiState::sCurrentMacType_Upload)
// and the compare with the settings being edited.
std::int16_t fUpload();
std::int16_t fCompare();

// The routine a transfer mode chooses; nullptr for a combination no
// starter produces.
TransferRoutine fTransferRoutine(std::int16_t upDownCompare, std::int16_t downloadGroup);

// The progress window frmWriteProcess1: shown modally, it runs the routine
// of the transfer mode and ends the transfer. Installed as the family
// seam's progress-window runner at start-up.
void fShowWriteProcess();

// True while a transfer runs: the progress window cannot be closed and the
// main window refuses to close.
bool fTransferRunning();

// What the last transfer did, for the benchmarks: its routine's result,
// the exchanges it made (reads, writes and 0xDD frames), the characters
// they put on the line both ways, the time spent in its pauses, and the
// wall and CPU time of the routine. The result is -1 until a routine has
// run.
struct TransferTally {
    std::int16_t result = -1;
    int exchanges = 0;
    long long lineChars = 0;
    long long pauseMs = 0;
    double wallMs = 0;
    double cpuMs = 0;
};
const TransferTally& fLastTransferTally();

// The upload's model code and the tally as at start-up.
void fResetTransferState();

} // namespace varn
