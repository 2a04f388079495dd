/* One process of a test tool that answers many requests.
 *
 * On a loaded machine starting a Windows program under Wine costs about a
 * second of the processors, and the tests ask their tools thousands of small
 * questions (where is that item, what does that control hold).  A tool whose
 * main goes through PvtServeMain can, instead of running once, stay up for
 * the whole test and run each request as if it had been started with that
 * command line:
 *
 *   TOOL --serve PORTFILE
 *
 * listens on a loopback TCP port and writes its number to PORTFILE (as a
 * whole: made under another name and renamed).  A request, on a connection
 * of its own: the argument count N in decimal and a newline, then N
 * arguments each ended by a NUL: PORTFILE again (a request meant for another
 * server is refused), the working folder, then the tool's arguments.  The
 * reply: what the tool printed on its standard output, a NUL, its exit code
 * in decimal and a newline; then the connection is closed.  Standard error
 * stays the server's.  Requests are run one after the other.
 *
 * A tool served so must keep no state from one run to the next and must
 * return from main rather than exit. */
#ifndef PVT_SERVE_H
#define PVT_SERVE_H

#ifdef __cplusplus
extern "C" {
#endif

typedef int (*PvtToolMain)(int argc, char **argv);

/* Runs tool(argc, argv), or serves it when argv asks for that. */
int PvtServeMain(int argc, char **argv, PvtToolMain tool);

#ifdef __cplusplus
}
#endif

#endif
