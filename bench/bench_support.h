#pragma once
// What the benchmarks share: their command lines, the process's CPU time,
// a median, the offscreen platform, messages on stderr and the port they
// run against.
#include "platform/ui_seam.h"

#include <QByteArray>

#include <functional>
#include <string>
#include <vector>

namespace bench {

// The process's user and system CPU time so far, in microseconds.
long long cpuMicros();

// The middle value (the upper one of an even count); 0 for none.
double median(std::vector<double> values);

// The position of a baud rate in the program's list (what nBaudRateIdx
// holds); -1 for a rate the list does not have.
int baudIndex(int baud);

// Qt runs on the offscreen platform unless QT_QPA_PLATFORM names another.
void offscreenByDefault();

// COM1 is `port`, at the baud rate of list position `baudIdx`, and the
// status bar's settings text says so.
void usePort(const std::string& port, int baudIdx);

// Messages go to stderr as "TITLE: TEXT" and are answered OK; file
// dialogs are cancelled and modal windows rejected. Nothing waits for a
// person.
class StderrUi : public platform::UiSeam {
public:
    platform::MsgResult message(const QString& text, const QString& title, platform::MsgIcon,
        platform::MsgButtons) override;
    platform::FileDialogResult fileDialog(const platform::FileDialogRequest&) override { return {}; }
    int execModal(QDialog&) override;
};

// Records the frames the link puts on the line while it lives.
class FrameRecording {
public:
    FrameRecording();
    ~FrameRecording();
    FrameRecording(const FrameRecording&) = delete;
    FrameRecording& operator=(const FrameRecording&) = delete;
    const std::vector<QByteArray>& frames() const { return m_frames; }

private:
    std::vector<QByteArray> m_frames;
};

// What the minimal C client spent on the same frames.
struct Floor {
    bool ran = false; // false: the port could not be opened
    int frames = 0;
    int ok = 0;
    int errors = 0;
    double wallMs = 0;
    double cpuMs = 0;
};

// The recorded frames the floor sends again, and how many of each kind it
// leaves out. Reads (function 03) go again; a write (function 06) or the
// vendor function 0xDD (the instrument's save command) would store in the
// instrument a second time, so they go again only with `withWrites`.
struct FloorFrames {
    std::vector<QByteArray> replayed;
    int recorded = 0;
    int writesLeftOut = 0;
    int vendorLeftOut = 0;
    int otherLeftOut = 0; // a frame of no function the floor knows: never sent again
    int leftOut() const { return writesLeftOut + vendorLeftOut + otherLeftOut; }
};
FloorFrames floorFrames(const std::vector<QByteArray>& recorded, bool withWrites);

// Prints which frames the floor left out:
//   floor left out N of M frames[: W writes (function 06), V save commands (function 0xDD), ...][; HINT]
// `hint` (may be null) tells how to have them sent again.
void printLeftOut(const FloorFrames& frames, const char* hint);

// Sends `frames` again with the minimal C client (bench/minimal_client.c),
// which sleeps through each exchange's line time at the format of the
// communication settings before it waits on the port: the floor of what
// a master must spend on them. The port must be closed.
Floor replayFloor(const std::string& port, const std::vector<QByteArray>& frames, int timeoutMs);

// A ratio for the comparison lines; 0 when the floor is 0.
double ratio(double value, double floor);

// A command line of "--name VALUE" options and "--name" flags. A value
// missing at the end of the line reads as "" (a number as 0).
class Options {
public:
    Options& text(const char* name, std::string& value);
    Options& number(const char* name, int& value);
    Options& real(const char* name, double& value);
    Options& flag(const char* name, bool& value);
    // False at the first argument that is no option of the list.
    bool parse(int argc, char** argv) const;

private:
    struct Option {
        std::string name;
        bool takesValue;
        std::function<void(const std::string&)> set;
    };
    std::vector<Option> m_options;
};

} // namespace bench
