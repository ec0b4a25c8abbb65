#include "project/atomicfile.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw {

namespace {

std::string SysError(const std::string &what)
{
    return what + ": " + std::strerror(errno);
}

std::string DirName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string BaseName(const std::string &path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a symbolic link finally points to (the link itself when PATH is
// none); a dangling link gives the missing target, which is then created.
bool ResolveLinks(std::string &path, std::string &error)
{
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        char buf[PATH_MAX];
        const ssize_t n = readlink(path.c_str(), buf, sizeof buf - 1);
        if (n < 0) {
            error = SysError("readlink " + path);
            return false;
        }
        const std::string target(buf, static_cast<std::size_t>(n));
        path = (!target.empty() && target[0] == '/') ? target : DirName(path) + "/" + target;
    }
    error = "too many symbolic links: " + path;
    return false;
}

bool WriteAll(int fd, const std::string &data)
{
    const char *p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = EIO;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// NAME is a temporary file of the writer for the file BASE: "." BASE "."
// and the six letters or digits that mkstemp puts in.
bool IsTemporaryOf(const std::string &name, const std::string &base)
{
    const std::string prefix = "." + base + ".";
    if (name.size() != prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    for (std::size_t i = prefix.size(); i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// A save killed before its rename leaves its temporary file behind. Such
// files of TARGET's name are removed: regular files of this user that no
// save holds locked while it writes them.
void RemoveStaleTemporaries(const std::string &target)
{
    const std::string folder = DirName(target), base = BaseName(target);
    DIR *dir = opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent *entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTemporaryOf(name, base))
            continue;
        const std::string path = folder + "/" + name;
        const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat st {};
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(path.c_str());
        close(fd);
    }
    closedir(dir);
}

}  // namespace

std::string WriteFileAtomically(const std::string &PATH, const std::string &DATA)
{
    if (PATH.empty())
        return "no file name";
    std::string target = PATH;
    std::string error;
    if (!ResolveLinks(target, error))
        return error;

    // The new file keeps the mode of the one it replaces; a new file gets the
    // mode an ordinary create would give it.
    mode_t mode;
    struct stat st {};
    if (stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            return "not a regular file: " + target;
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return "file is read-only: " + target;
        mode = st.st_mode & 07777;
    } else if (errno == ENOENT) {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    } else {
        return SysError("stat " + target);
    }

    std::string temp = DirName(target) + "/." + BaseName(target) + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return SysError("cannot create a temporary file beside " + target);
    // Held while it is written, so that no other save takes it for stale.
    flock(fd, LOCK_EX);

    bool ok = fchmod(fd, mode) == 0;
    if (!ok)
        error = SysError("chmod " + temp);
    if (ok && !(ok = WriteAll(fd, DATA)))
        error = SysError("write " + temp);
    if (ok && !(ok = fsync(fd) == 0))
        error = SysError("fsync " + temp);
    if (close(fd) != 0 && ok) {
        ok = false;
        error = SysError("close " + temp);
    }
    if (ok && rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = SysError("rename " + temp + " to " + target);
    }
    if (!ok)
        unlink(temp.c_str());
    else
        RemoveStaleTemporaries(target);
    return error;
}

}  // namespace tw
