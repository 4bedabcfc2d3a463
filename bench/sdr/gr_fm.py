#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""GNU Radio's side of the software receiver benchmark.

Receives one station from a cu8 (or cf32) recording with GNU Radio's FM receivers
(analog.wfm_rcv for mono, analog.wfm_rcv_pll for stereo) and, in stereo-rds
mode, gr-rds's decoder and parser behind a BPSK chain as gr-rds's own receiver
example builds it. Writes the left and right audio as raw float32 at 48 kHz
and prints "cpu SECONDS" (process CPU time of the flowgraph's run), "groups N"
(groups the RDS decoder passed on) and "ps NAME".
"""
import argparse
import math
import resource

import pmt
import rds
from gnuradio import analog, blocks, digital, filter, gr
from gnuradio.filter import firdes

MPX_RATE = 240000
AUDIO_DECIMATION = 5


def build(args):
    tb = gr.top_block()
    decimation = int(round(args.rate / MPX_RATE))
    channel = filter.freq_xlating_fir_filter_ccf(
        decimation, firdes.low_pass(1, args.rate, 100e3, 40e3), args.offset, args.rate)
    if args.format == "cf32":
        tb.connect(blocks.file_source(gr.sizeof_gr_complex, args.file, False), channel)
    else:
        src = blocks.file_source(gr.sizeof_char, args.file, False)
        to_float = blocks.uchar_to_float()
        centre = blocks.add_const_ff(-127.5)
        scale = blocks.multiply_const_ff(1 / 127.5)
        split = blocks.deinterleave(gr.sizeof_float)
        to_complex = blocks.float_to_complex()
        tb.connect(src, to_float, centre, scale, split)
        tb.connect((split, 0), (to_complex, 0))
        tb.connect((split, 1), (to_complex, 1))
        tb.connect(to_complex, channel)

    left = blocks.file_sink(gr.sizeof_float, args.left, False)
    right = blocks.file_sink(gr.sizeof_float, args.right, False)
    if args.mode == "mono":
        # Its de-emphasis is fixed at 75 us; the mono run is timed only.
        receiver = analog.wfm_rcv(quad_rate=MPX_RATE, audio_decimation=AUDIO_DECIMATION)
        tb.connect(channel, receiver)
        tb.connect(receiver, left)
        tb.connect(receiver, right)
    else:
        receiver = analog.wfm_rcv_pll(demod_rate=MPX_RATE, audio_decimation=AUDIO_DECIMATION, deemph_tau=50e-6)
        tb.connect(channel, receiver)
        tb.connect((receiver, 0), left)
        tb.connect((receiver, 1), right)

    groups = ps = None
    if args.mode == "stereo-rds":
        demod = analog.quadrature_demod_cf(MPX_RATE / (2 * math.pi * 75e3))
        subcarrier = filter.freq_xlating_fir_filter_fcc(
            10, firdes.low_pass(1.0, MPX_RATE, 7.5e3, 5e3), 57e3, MPX_RATE)
        resample = filter.rational_resampler_ccc(interpolation=19, decimation=24)
        matched = filter.fir_filter_ccf(1, firdes.root_raised_cosine(1, 19000, 2375, 1, 100))
        sync = digital.symbol_sync_cc(digital.TED_ZERO_CROSSING, 16, 0.01, 1.0, 1.0, 0.1, 1,
                                      digital.constellation_bpsk().base(), digital.IR_MMSE_8TAP, 128, [])
        bpsk = digital.constellation_receiver_cb(digital.constellation_bpsk().base(), 2 * math.pi / 100,
                                                 -0.002, 0.002)
        diff = digital.diff_decoder_bb(2)
        decoder = rds.decoder(False, False)
        parser = rds.parser(False, False, 0)
        groups = blocks.message_debug()
        ps = blocks.message_debug()
        tb.connect(channel, demod, subcarrier, resample, matched, sync, bpsk, diff, decoder)
        tb.msg_connect((decoder, "out"), (parser, "in"))
        tb.msg_connect((decoder, "out"), (groups, "store"))
        tb.msg_connect((parser, "out"), (ps, "store"))
    return tb, groups, ps


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--file", required=True)
    p.add_argument("--rate", type=float, required=True)
    p.add_argument("--offset", type=float, required=True)
    p.add_argument("--format", choices=["cu8", "cf32"], default="cu8")
    p.add_argument("--mode", choices=["mono", "stereo", "stereo-rds"], required=True)
    p.add_argument("--left", required=True)
    p.add_argument("--right", required=True)
    args = p.parse_args()
    tb, groups, ps = build(args)
    before = resource.getrusage(resource.RUSAGE_SELF)
    tb.run()
    after = resource.getrusage(resource.RUSAGE_SELF)
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    print("cpu %.4f" % cpu)
    if groups is not None:
        print("groups %d" % groups.num_messages())
        name = ""
        for i in range(ps.num_messages()):
            msg = ps.get_message(i)
            # The parser's messages are tuples (type, text); type 1 is the name.
            if pmt.is_tuple(msg) and pmt.to_long(pmt.tuple_ref(msg, 0)) == 1:
                name = pmt.symbol_to_string(pmt.tuple_ref(msg, 1))
        print("ps %s" % name)


if __name__ == "__main__":
    main()
