/*
 * The smallest Modbus ASCII master the benchmark compares the link with:
 * a blocking loop of write, poll and read on the port's descriptor.
 */
#ifndef VARNSET_MINIMAL_CLIENT_H
#define VARNSET_MINIMAL_CLIENT_H

#ifdef __cplusplus
extern "C" {
#endif

struct mc_result {
    int ok;
    int errors;
    double median_us;
    double p95_us;
    double cpu_us_per_exchange;
};

/*
 * Runs `repeat` exchanges of one request on `device`: a read of `count`
 * registers at `address` (is_read) or a write of `value` to `address`,
 * each waiting at most `timeout_ms` for its reply. 0 on success, -1 when
 * the device cannot be opened. `times_us`, when not NULL, receives the
 * latency of each exchange in order.
 */
int mc_run(const char* device, int station, int is_read, int address, int count_or_value, int repeat,
    int timeout_ms, struct mc_result* result, double* times_us);

struct mc_replay_result {
    int frames;     /* frames sent */
    int ok;         /* good replies */
    int errors;     /* frames whose reply was missing or bad */
    double wall_us; /* from the first frame to the last reply */
    double cpu_us;  /* the process's CPU time over the same span */
};

/*
 * The floor of what a master must spend on a run of exchanges: sends the
 * `n` frames of `frames` (frame i is `lengths[i]` bytes) on `device`, opened
 * raw at `baud`, in turn. After a read (function 03) or a write (06) it
 * sleeps through the line time of the request and of the reply the request
 * asks for, `char_ns` nanoseconds a character, and only then waits on the
 * port for that reply, at most `timeout_ms` from the request; any other
 * frame (the vendor function) gets no wait. 0 on success, -1 when the
 * device cannot be opened.
 */
int mc_replay(const char* device, int baud, long long char_ns, const char* const* frames, const int* lengths, int n,
    int timeout_ms, struct mc_replay_result* result);

#ifdef __cplusplus
}
#endif

#endif
