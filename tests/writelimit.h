#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kyv::test {

// Makes every file write of this process fail past a few bytes, as a full or refusing disk
// would, whoever runs the test (root included). Restores the limit when it goes.
class WriteLimit
{
public:
    explicit WriteLimit(rlim_t bytes = 8)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limited = m_old;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~WriteLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }
    WriteLimit(const WriteLimit &) = delete;
    WriteLimit &operator=(const WriteLimit &) = delete;

private:
    rlimit m_old{};
};

} // namespace kyv::test
