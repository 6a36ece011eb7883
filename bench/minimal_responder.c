/*
 * The smallest Modbus ASCII slave the benchmark compares against: a
 * pseudo-terminal whose path it prints first, one station, reads answered
 * with registers of a fixed value (0x035A: type 3, the device check byte),
 * writes answered with their request. No simulation, no faults, no timing:
 * a floor for what the other end of a benchmark can cost.
 *
 *   minimal_responder [--station N]
 *
 * Runs until it is killed.
 */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <termios.h>
#include <unistd.h>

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

static int hexbyte(const char* s)
{
    const int h = hexval(s[0]), l = hexval(s[1]);
    return h < 0 || l < 0 ? -1 : h * 16 + l;
}

static void put(char* out, int* n, int v)
{
    static const char digits[] = "0123456789ABCDEF";
    out[(*n)++] = digits[(v >> 4) & 15];
    out[(*n)++] = digits[v & 15];
}

/* Answers one frame ":" + hex + CR LF of `len` characters; 0 when none is due. */
static int answer(const char* f, int len, int station, char* out)
{
    unsigned char b[8];
    int i, n = 0, sum = 0;
    if (len != 17)
        return 0;
    for (i = 0; i < 7; ++i) {
        const int v = hexbyte(f + 1 + 2 * i);
        if (v < 0)
            return 0;
        b[i] = (unsigned char)v;
        sum += v;
    }
    if ((sum & 0xFF) != 0 || b[0] != station)
        return 0;
    if (b[1] == 0x06) {
        memcpy(out, f, 17);
        return 17;
    }
    if (b[1] != 0x03 || b[4] != 0 || b[5] == 0 || b[5] > 125)
        return 0;
    out[n++] = ':';
    sum = 0;
    put(out, &n, b[0]);
    put(out, &n, 0x03);
    put(out, &n, 2 * b[5]);
    sum = b[0] + 0x03 + 2 * b[5];
    for (i = 0; i < b[5]; ++i) {
        put(out, &n, 0x03);
        put(out, &n, 0x5A);
        sum += 0x03 + 0x5A;
    }
    put(out, &n, (256 - (sum & 0xFF)) & 0xFF);
    out[n++] = '\r';
    out[n++] = '\n';
    return n;
}

int main(int argc, char** argv)
{
    int station = 1, master, keep, len = 0;
    char line[600], out[600], buf[512];
    struct termios tio;
    if (argc == 3 && strcmp(argv[1], "--station") == 0)
        station = atoi(argv[2]);
    else if (argc != 1) {
        fprintf(stderr, "usage: minimal_responder [--station N]\n");
        return 2;
    }
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        perror("posix_openpt");
        return 1;
    }
    /* Held open so that the line never hangs up between clients. */
    keep = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (keep < 0) {
        perror("open");
        return 1;
    }
    if (tcgetattr(keep, &tio) == 0) {
        cfmakeraw(&tio);
        tcsetattr(keep, TCSANOW, &tio);
    }
    printf("%s\n", ptsname(master));
    fflush(stdout);
    for (;;) {
        const ssize_t got = read(master, buf, sizeof buf);
        ssize_t i;
        if (got <= 0)
            continue;
        for (i = 0; i < got; ++i) {
            const char c = buf[i];
            if (c == ':')
                len = 0;
            if (len < (int)sizeof line)
                line[len++] = c;
            if (c == '\n') {
                const int n = answer(line, len, station, out);
                if (n > 0 && write(master, out, (size_t)n) != n)
                    perror("write");
                len = 0;
            }
        }
    }
}
