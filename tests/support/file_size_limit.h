#pragma once
// Lowers this process's file-size limit (ulimit -f) while it lives: a
// write that would take a regular file past it fails, as one does on a
// full disk. SIGXFSZ is ignored meanwhile, so the process lives on. Only
// the soft limit moves, so the old one can be restored.
#include <csignal>
#include <sys/resource.h>

namespace testsupport {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_held = getrlimit(RLIMIT_FSIZE, &m_saved) == 0;
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = bytes;
        m_held = m_held && setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // Whether the lower limit is in force.
    bool held() const { return m_held; }

private:
    rlimit m_saved {};
    bool m_held = false;
    void (*m_handler)(int) = nullptr;
};

} // namespace testsupport
