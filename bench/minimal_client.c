/*
 * The smallest Modbus ASCII master: open the device raw, then for each
 * exchange write the request, poll for input, read what is there until a
 * line end, and check the reply's LRC and station. No flush, no event loop.
 * Built into link_bench, which runs it beside the link, and as the command
 * minimal_client. Its replay of recorded frames, which sleeps through each
 * exchange's line time before it polls, is the floor that monitor_bench
 * and transfer_bench print beside the program's figures when asked (--floor).
 */
#define _GNU_SOURCE
#include "minimal_client.h"

#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

static double now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e6 + (double)t.tv_nsec / 1e3;
}

static double cpu_us(void)
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return (double)(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 + (double)(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

static void put(char* out, int* n, int v)
{
    static const char digits[] = "0123456789ABCDEF";
    out[(*n)++] = digits[(v >> 4) & 15];
    out[(*n)++] = digits[v & 15];
}

static int hexval(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/* A reply line is good when its pairs are hexadecimal, its LRC is right and
   it comes from the station. */
static int good_reply(const char* line, int len, int station)
{
    int i, sum = 0;
    if (len < 9 || line[0] != ':' || (len - 3) % 2 != 0)
        return 0;
    for (i = 1; i + 1 < len - 2; i += 2) {
        const int h = hexval(line[i]), l = hexval(line[i + 1]);
        if (h < 0 || l < 0)
            return 0;
        if (i == 1 && h * 16 + l != station)
            return 0;
        sum += h * 16 + l;
    }
    return (sum & 0xFF) == 0;
}

static int cmp_double(const void* a, const void* b)
{
    const double x = *(const double*)a, y = *(const double*)b;
    return x < y ? -1 : x > y;
}

static speed_t speed_of(int baud)
{
    switch (baud) {
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B9600;
    }
}

/* Opens the device raw and non-blocking at the baud rate, its input and
   output cleared. */
static int open_raw(const char* device, int baud)
{
    struct termios tio;
    const int fd = open(device, O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return -1;
    if (tcgetattr(fd, &tio) == 0) {
        cfmakeraw(&tio);
        cfsetspeed(&tio, speed_of(baud));
        tcsetattr(fd, TCSANOW, &tio);
    }
    tcflush(fd, TCIOFLUSH);
    return fd;
}

/* Polls and reads until a line ends or `deadline` (now_us) passes: 1 for a
   good reply from the station, -1 for a bad line, 0 for none in time. */
static int await_reply(int fd, int station, double deadline)
{
    char line[2048];
    int len = 0, done = 0;
    while (!done) {
        struct pollfd p = { fd, POLLIN, 0 };
        const double left = deadline - now_us();
        ssize_t got;
        char* nl;
        if (left <= 0 || poll(&p, 1, (int)(left / 1000.0) + 1) <= 0)
            break;
        got = read(fd, line + len, sizeof line - 1 - (size_t)len);
        if (got <= 0)
            continue;
        len += (int)got;
        nl = memchr(line, '\n', (size_t)len);
        if (nl) {
            const int linelen = (int)(nl - line) + 1;
            /* The frame starts at the line's last colon. */
            const char* colon = memrchr(line, ':', (size_t)linelen);
            done = colon && good_reply(colon, linelen - (int)(colon - line), station) ? 1 : -1;
        } else if (len >= (int)sizeof line - 1) {
            done = -1;
        }
    }
    return done;
}

int mc_run(const char* device, int station, int is_read, int address, int count_or_value, int repeat,
    int timeout_ms, struct mc_result* result, double* times_us)
{
    char req[32];
    int n = 0, i, fd;
    unsigned char b[6];
    double* times;
    double cpu0;

    fd = open_raw(device, 9600);
    if (fd < 0)
        return -1;

    b[0] = (unsigned char)station;
    b[1] = is_read ? 0x03 : 0x06;
    b[2] = (unsigned char)(address >> 8);
    b[3] = (unsigned char)address;
    b[4] = is_read ? 0 : (unsigned char)(count_or_value >> 8);
    b[5] = (unsigned char)count_or_value;
    req[n++] = ':';
    {
        int sum = 0;
        for (i = 0; i < 6; ++i) {
            put(req, &n, b[i]);
            sum += b[i];
        }
        put(req, &n, (256 - (sum & 0xFF)) & 0xFF);
    }
    req[n++] = '\r';
    req[n++] = '\n';

    memset(result, 0, sizeof *result);
    times = malloc(sizeof(double) * (size_t)repeat);
    if (!times) {
        close(fd);
        return -1;
    }
    cpu0 = cpu_us();
    for (i = 0; i < repeat; ++i) {
        const double t0 = now_us();
        int done;
        if (write(fd, req, (size_t)n) != n) {
            result->errors++;
            times[i] = now_us() - t0;
            continue;
        }
        done = await_reply(fd, station, t0 + timeout_ms * 1000.0);
        times[i] = now_us() - t0;
        if (done == 1)
            result->ok++;
        else
            result->errors++;
    }
    result->cpu_us_per_exchange = (cpu_us() - cpu0) / repeat;
    if (times_us)
        memcpy(times_us, times, sizeof(double) * (size_t)repeat);
    qsort(times, (size_t)repeat, sizeof(double), cmp_double);
    result->median_us = times[repeat / 2];
    result->p95_us = times[(int)(repeat * 0.95) < repeat ? (int)(repeat * 0.95) : repeat - 1];
    free(times);
    close(fd);
    return 0;
}

static int hexpair(const char* frame, int len, int pos)
{
    const int h = pos + 1 < len ? hexval(frame[pos]) : -1, l = pos + 1 < len ? hexval(frame[pos + 1]) : -1;
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

/* The characters of the reply a request frame asks for: 11 + 4 a register
   for a read, the request again for a write, 0 for any other frame. */
static int reply_chars(const char* frame, int len)
{
    const int function = hexpair(frame, len, 3);
    if (function == 0x03) {
        const int count = hexpair(frame, len, 9) * 256 + hexpair(frame, len, 11);
        return count > 0 ? 11 + 4 * count : 0;
    }
    return function == 0x06 ? len : 0;
}

static void sleep_until_us(double at)
{
    struct timespec t;
    t.tv_sec = (time_t)(at / 1e6);
    t.tv_nsec = (long)((at - (double)t.tv_sec * 1e6) * 1e3);
    if (t.tv_nsec >= 1000000000L) {
        t.tv_sec++;
        t.tv_nsec -= 1000000000L;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, NULL) == EINTR) {
    }
}

int mc_replay(const char* device, int baud, long long char_ns, const char* const* frames, const int* lengths, int n,
    int timeout_ms, struct mc_replay_result* result)
{
    int i, fd;
    /* Opening the port counts, as it does in the program's figures. */
    const double cpu0 = cpu_us(), t0 = now_us();
    fd = open_raw(device, baud);
    memset(result, 0, sizeof *result);
    if (fd < 0)
        return -1;
    for (i = 0; i < n; ++i) {
        const double sent = now_us();
        const int reply = reply_chars(frames[i], lengths[i]);
        result->frames++;
        if (write(fd, frames[i], (size_t)lengths[i]) != lengths[i]) {
            result->errors++;
            continue;
        }
        if (reply == 0)
            continue;
        sleep_until_us(sent + (double)(lengths[i] + reply) * (double)char_ns / 1e3);
        if (await_reply(fd, hexpair(frames[i], lengths[i], 1), sent + timeout_ms * 1000.0) == 1)
            result->ok++;
        else
            result->errors++;
    }
    result->wall_us = now_us() - t0;
    result->cpu_us = cpu_us() - cpu0;
    close(fd);
    return 0;
}

#ifdef MINIMAL_CLIENT_MAIN
int main(int argc, char** argv)
{
    struct mc_result r;
    const char* device = NULL;
    int station = 1, is_read = 1, address = 0x404, arg = 1, repeat = 1000, timeout = 1000, i;
    for (i = 1; i + 1 < argc; i += 2) {
        if (strcmp(argv[i], "--port") == 0)
            device = argv[i + 1];
        else if (strcmp(argv[i], "--station") == 0)
            station = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--repeat") == 0)
            repeat = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--timeout") == 0)
            timeout = atoi(argv[i + 1]);
        else if (strcmp(argv[i], "--op") == 0) {
            if (sscanf(argv[i + 1], "read:%i:%i", &address, &arg) == 2)
                is_read = 1;
            else if (sscanf(argv[i + 1], "write:%i:%i", &address, &arg) == 2)
                is_read = 0;
            else
                device = NULL, i = argc;
        } else
            device = NULL, i = argc;
    }
    if (!device || repeat < 1 || (argc % 2) == 0) {
        fprintf(stderr, "usage: minimal_client --port DEVICE [--station N] [--op read:ADDR:COUNT|write:ADDR:VALUE]\n"
                        "                      [--repeat N] [--timeout MS]\n");
        return 2;
    }
    if (mc_run(device, station, is_read, address, arg, repeat, timeout, &r, NULL) != 0) {
        perror(device);
        return 1;
    }
    printf("exchanges=%d ok=%d errors=%d median_us=%.0f p95_us=%.0f cpu_us_per_exchange=%.1f\n", repeat, r.ok,
        r.errors, r.median_us, r.p95_us, r.cpu_us_per_exchange);
    return r.errors == 0 ? 0 : 1;
}
#endif
