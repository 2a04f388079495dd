/* A test tool answering many requests from one process (see pvt_serve.h). */
#include <winsock2.h>
#include <windows.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include "pvt_serve.h"

#define SERVE_REQUEST_MAX 65536
#define SERVE_ARGS_MAX 64

/* Reads one request into buf and points args at its arguments; their
 * count, or -1 for a request cut short, too long or malformed. */
static int ReadRequest(SOCKET s, char *buf, int size, char **args, int max)
{
    int got = 0, scan = 0, body = -1, want = 0, n = 0;
    for (;;) {
        int r;
        for (; scan < got; scan++) {
            if (body < 0) {
                if (buf[scan] != '\n')
                    continue;
                buf[scan] = 0;
                want = atoi(buf);
                if (want < 2 || want > max)
                    return -1;
                body = scan + 1;
                args[0] = buf + body;
            } else if (buf[scan] == 0) {
                if (++n == want)
                    return n;
                args[n] = buf + scan + 1;
            }
        }
        if (got >= size)
            return -1;
        r = recv(s, buf + got, size - got, 0);
        if (r <= 0)
            return -1;
        got += r;
    }
}

static int SendAll(SOCKET s, const char *p, int n)
{
    while (n > 0) {
        int r = send(s, p, n, 0);
        if (r <= 0)
            return 0;
        p += r;
        n -= r;
    }
    return 1;
}

/* Runs the tool with its standard output in the file outPath. */
static int RunCaptured(PvtToolMain tool, int argc, char **argv, const char *outPath, int *rc)
{
    int saved, fd;
    fflush(stdout);
    saved = _dup(1);
    fd = _open(outPath, _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (saved < 0 || fd < 0 || _dup2(fd, 1) != 0) {
        fprintf(stderr, "pvt_serve: cannot write %s\n", outPath);
        if (fd >= 0)
            _close(fd);
        if (saved >= 0)
            _close(saved);
        return 0;
    }
    _close(fd);
    *rc = tool(argc, argv);
    fflush(stdout);
    _dup2(saved, 1);
    _close(saved);
    return 1;
}

static void Reply(SOCKET s, const char *outPath, int rc)
{
    char buf[4096];
    size_t n;
    int len;
    FILE *f = fopen(outPath, "rb");
    if (f) {
        while ((n = fread(buf, 1, sizeof buf, f)) > 0 && SendAll(s, buf, (int)n))
            ;
        fclose(f);
    }
    buf[0] = 0;
    len = snprintf(buf + 1, sizeof buf - 1, "%d\n", rc);
    SendAll(s, buf, len + 1);
}

static int Serve(const char *self, const char *portFile, PvtToolMain tool)
{
    static char request[SERVE_REQUEST_MAX];
    char *args[SERVE_ARGS_MAX + 1];
    char outPath[MAX_PATH + 16], newPath[MAX_PATH + 16];
    struct sockaddr_in addr;
    int len = sizeof addr, failures = 0;
    WSADATA wsa;
    SOCKET listener;
    FILE *f;

    if (strlen(portFile) >= MAX_PATH || WSAStartup(MAKEWORD(2, 2), &wsa) != 0)
        return 1;
    snprintf(outPath, sizeof outPath, "%s.out", portFile);
    snprintf(newPath, sizeof newPath, "%s.new", portFile);
    listener = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    memset(&addr, 0, sizeof addr);
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (listener == INVALID_SOCKET || bind(listener, (struct sockaddr *)&addr, sizeof addr) != 0 ||
        listen(listener, 8) != 0 || getsockname(listener, (struct sockaddr *)&addr, &len) != 0) {
        fprintf(stderr, "pvt_serve: cannot listen (%d)\n", WSAGetLastError());
        return 1;
    }
    /* The port is made known whole: a client never reads half a number. */
    f = fopen(newPath, "wb");
    if (!f || fprintf(f, "%u\n", ntohs(addr.sin_port)) < 0 || fclose(f) != 0 ||
        !MoveFileExA(newPath, portFile, MOVEFILE_REPLACE_EXISTING)) {
        fprintf(stderr, "pvt_serve: cannot write %s\n", portFile);
        return 1;
    }
    while (failures < 100) {
        SOCKET c = accept(listener, NULL, NULL);
        int n, rc;
        if (c == INVALID_SOCKET) {
            failures++;
            Sleep(10);
            continue;
        }
        failures = 0;
        /* A request for another server (a port taken again after its
         * server ended) is closed unanswered, as is one that cannot run:
         * the client then starts the tool as a program. */
        n = ReadRequest(c, request, sizeof request, args, SERVE_ARGS_MAX);
        if (n >= 2 && strcmp(args[0], portFile) == 0 && SetCurrentDirectoryA(args[1])) {
            args[1] = (char *)self;
            args[n] = NULL;
            if (RunCaptured(tool, n - 1, args + 1, outPath, &rc))
                Reply(c, outPath, rc);
        }
        closesocket(c);
    }
    return 1;
}

int PvtServeMain(int argc, char **argv, PvtToolMain tool)
{
    if (argc == 3 && strcmp(argv[1], "--serve") == 0)
        return Serve(argv[0], argv[2], tool);
    return tool(argc, argv);
}
