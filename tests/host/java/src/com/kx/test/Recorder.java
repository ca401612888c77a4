package com.kx.test;

import com.kx.core.MessageBridge;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;
import java.util.stream.Collectors;

/** Lets native tests watch and steer the host's handlers. Every method takes (tag, text). */
public final class Recorder {
    private static final Map<String, MessageBridge.Handler> replaced = new ConcurrentHashMap<>();
    private static final Map<String, String> lastMessages = new ConcurrentHashMap<>();

    static {
        MessageBridge.setHandler("test_echo", message -> message);
        MessageBridge.setHandler("test_codePoints", message -> message.codePoints()
                .mapToObj(Integer::toHexString).collect(Collectors.joining(" ")));
        MessageBridge.setHandler("test_throw", message -> {
            throw new IllegalStateException("thrown by the host on purpose");
        });
    }

    private Recorder() {}

    /** Keeps the tag's messages, then passes them on to the handler it had. */
    public static String record(String tag, String unused) {
        MessageBridge.Handler[] previous = new MessageBridge.Handler[1];
        previous[0] = MessageBridge.setHandler(tag, message -> {
            lastMessages.put(tag, message);
            return previous[0] == null ? "" : previous[0].handle(message);
        });
        replaced.putIfAbsent(tag, previous[0] == null ? message -> "" : previous[0]);
        return "";
    }

    /** The tag's handler answers the given reply from now on. */
    public static String reply(String tag, String fixedReply) {
        MessageBridge.Handler previous = MessageBridge.setHandler(tag, message -> fixedReply);
        if (previous != null) {
            replaced.putIfAbsent(tag, previous);
        }
        return "";
    }

    public static String restore(String tag, String unused) {
        MessageBridge.Handler original = replaced.remove(tag);
        if (original != null) {
            MessageBridge.setHandler(tag, original);
        }
        return "";
    }

    public static String lastMessage(String tag, String unused) {
        return lastMessages.getOrDefault(tag, "<none>");
    }

    /** The host's UI thread calls into native code. */
    public static String callCppOnUiThread(String tag, String message) throws Exception {
        java.util.concurrent.CompletableFuture<String> reply = new java.util.concurrent.CompletableFuture<>();
        com.zolt.dravlon.desktop.DesktopHost.uiThread().post(
                () -> reply.complete(com.kx.core.internal.MessageBridge.callCpp(tag, message)));
        return reply.get();
    }
}
