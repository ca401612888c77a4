package com.kx.core.internal;

/** The way from the host into native code: the native side routes by tag. */
public final class MessageBridge {
    private MessageBridge() {}

    public static native String callCpp(String tag, String message);
}
