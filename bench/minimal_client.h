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

#ifdef __cplusplus
}
#endif

#endif
