package com.quillfen.dravlon;

import com.kx.core.HostLog;

/** What the debug console asks of the maker's messaging. */
public final class AppActivity {
    private AppActivity() {}

    /** The desktop has no push channel; the request is written to the log. */
    public static void subscribeTestTopic() {
        HostLog.info("subscribed to the test topic");
    }
}
