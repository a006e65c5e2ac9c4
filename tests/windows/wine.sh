#!/usr/bin/env bash
# wine.sh PROGRAM.exe [ARGUMENT...] -- runs a Windows program of the tests under Wine, in the
# scratch prefix and display that tests/windows/run.sh set up; never longer than five minutes.
exec timeout 300 wine "$@"
