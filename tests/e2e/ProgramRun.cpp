/*
 * Starts the program under test as a child process, waits for it to end and returns its exit
 * status and printed text. Output goes through files in the work folder, which are read back after
 * the wait, so no pipe can fill and stall the child. A second run in the same folder overwrites
 * them. When the start or the wait fails, status stays -1 and err holds the reason.
 */
#include "ProgramRun.h"
#include "support/FileText.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

extern char** environ;

ProgramRun ProgramRun::run(const std::vector<std::string>& args, const std::string& workFolder,
                           const std::string& stdoutTarget) {
    const std::string outPath = stdoutTarget.empty() ? workFolder + "/stdout.txt" : stdoutTarget;
    const std::string errPath = workFolder + "/stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // A target is opened as it is: never made in place of a device that went missing.
    const int outFlags = stdoutTarget.empty() ? O_WRONLY | O_CREAT | O_TRUNC : O_WRONLY;
    posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), outFlags, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> all = {TAMBOREE_BINARY};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must stay unchanged until the spawn;
    // the null entry marks the end of the list.
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    ProgramRun result;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TAMBOREE_BINARY, &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn returns its error number, so the message is built from that and not from errno.
    if (spawned != 0) {
        result.err = std::string("cannot start ") + TAMBOREE_BINARY + ": " + std::strerror(spawned);
        return result;
    }
    // A signal can end the wait before the program does; its files are only whole once it has.
    int wstatus = 0;
    pid_t waited = 0;
    do {
        waited = waitpid(pid, &wstatus, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid) {
        result.err = std::string("cannot wait for ") + TAMBOREE_BINARY + ": " + std::strerror(errno);
        return result;
    }
    // A program ended by a signal gets 128 plus the signal's number, as shells report it: SIGKILL,
    // 9, gives 137.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    if (stdoutTarget.empty()) result.out = fileText(outPath);
    result.err = fileText(errPath);
    return result;
}
