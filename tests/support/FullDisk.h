#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives no file can grow, as on a full disk.
class FullDisk {
public:
    FullDisk()
    {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit tiny{1000, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handlerBefore);
    }

private:
    rlimit before{};
    sighandler_t handlerBefore = std::signal(SIGXFSZ, SIG_IGN);
};
