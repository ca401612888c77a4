package com.kx.core;

/** The host's lines in the log, shaped like the native side's: "I/tag: text". */
public final class HostLog {
    private static final String TAG = "dravlon_host";

    private HostLog() {}

    public static void info(String text) {
        write('I', text);
    }

    public static void warn(String text) {
        write('W', text);
    }

    public static void error(String text) {
        write('E', text);
    }

    private static void write(char priority, String text) {
        System.err.println(priority + "/" + TAG + ": " + text);
    }
}
