// Stands in for the downloader program in the tests. It takes the hand-off block as the
// real one must: opens the shared memory by name, reads the length from its first four
// bytes and copies that many bytes, then posts the semaphore. The copy goes into the
// file $FAKE_PELVARD_OUT, the descriptors it inherited (beyond 0, 1 and 2) into
// $FAKE_PELVARD_OUT.fds, one a line. With $FAKE_PELVARD_SILENT set it posts nothing.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <semaphore.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

void listInheritedDescriptors(const std::string &file)
{
    FILE *out = std::fopen(file.c_str(), "w");
    DIR *fds = opendir("/proc/self/fd");
    if (!out || !fds)
        std::exit(2);
    while (const dirent *entry = readdir(fds)) {
        const int fd = std::atoi(entry->d_name);
        if (entry->d_name[0] != '.' && fd > 2 && fd != dirfd(fds) && fd != fileno(out))
            std::fprintf(out, "%d\n", fd);
    }
    closedir(fds);
    std::fclose(out);
}

} // namespace

int main()
{
    const char *out = std::getenv("FAKE_PELVARD_OUT");
    if (!out)
        return 2;
    listInheritedDescriptors(std::string(out) + ".fds");

    const int fd = shm_open("/DownloadProductionVectorMapFile", O_RDONLY, 0);
    if (fd < 0)
        return 3;
    std::uint32_t length = 0;
    if (pread(fd, &length, sizeof length, 0) != sizeof length)
        return 4;
    void *view = mmap(nullptr, length, PROT_READ, MAP_SHARED, fd, 0);
    if (view == MAP_FAILED)
        return 5;
    FILE *copy = std::fopen(out, "wb");
    if (!copy || std::fwrite(view, 1, length, copy) != length)
        return 6;
    std::fclose(copy);
    munmap(view, length);
    close(fd);

    if (std::getenv("FAKE_PELVARD_SILENT"))
        return 0;
    sem_t *read = sem_open("/DownloadReadFileEvent", 0);
    if (read == SEM_FAILED)
        return 7;
    sem_post(read);
    sem_close(read);
    return 0;
}
