package com.kx.core;

import java.util.concurrent.ConcurrentHashMap;

/**
 * The host's end of the tagged text messages that native code sends. It knows no app: the app's
 * host sets the handlers of its tags when it starts.
 */
public final class MessageBridge {
    /** Answers the messages of one tag. */
    public interface Handler {
        String handle(String message);
    }

    private static final ConcurrentHashMap<String, Handler> handlers = new ConcurrentHashMap<>();

    private MessageBridge() {}

    /** Routes the message to the handler of its tag; a tag without one gets the empty reply. */
    public static String staticCall(String tag, String message) {
        Handler handler = handlers.get(tag);
        if (handler == null) {
            HostLog.warn("no handler for the tag " + tag);
            return "";
        }
        String reply = handler.handle(message == null ? "" : message);
        return reply == null ? "" : reply;
    }

    /** Sets the handler of a tag and gives the one it replaces (null when there was none). */
    public static Handler setHandler(String tag, Handler handler) {
        return handlers.put(tag, handler);
    }
}
