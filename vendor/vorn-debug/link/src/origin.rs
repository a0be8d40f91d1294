//! Which WebSocket handshakes may open the link. Browsers let any web page open a WebSocket to
//! this machine; they name the page in an Origin header. Native clients such as the bridge send
//! none. Only pages served from this machine's loopback names get through.

/// Whether a handshake with this Origin header (or none) may connect.
pub fn origin_allowed(origin: Option<&str>) -> bool {
    let origin = match origin {
        None => return true,
        Some(origin) => origin.trim(),
    };
    let lower = origin.to_ascii_lowercase();
    let authority = match lower
        .strip_prefix("http://")
        .or_else(|| lower.strip_prefix("https://"))
    {
        Some(rest) => rest.split('/').next().unwrap_or_default(),
        None => return false,
    };
    if authority.contains('@') {
        return false;
    }
    let (host, port) = split_port(authority);
    if !port.map_or(true, |p| {
        !p.is_empty() && p.bytes().all(|b| b.is_ascii_digit())
    }) {
        return false;
    }
    is_loopback_host(host)
}

// "host:port" or "[v6]:port" into host and the optional port text.
fn split_port(authority: &str) -> (&str, Option<&str>) {
    if authority.starts_with('[') {
        return match authority.find(']') {
            Some(end) => {
                let rest = &authority[end + 1..];
                (&authority[..=end], rest.strip_prefix(':'))
            }
            None => (authority, None),
        };
    }
    match authority.split_once(':') {
        Some((host, port)) => (host, Some(port)),
        None => (authority, None),
    }
}

fn is_loopback_host(host: &str) -> bool {
    if host == "localhost" || host == "[::1]" {
        return true;
    }
    match host.parse::<std::net::Ipv4Addr>() {
        Ok(address) => address.is_loopback(),
        Err(_) => false,
    }
}

#[cfg(test)]
mod tests {
    use super::origin_allowed;

    #[test]
    fn native_clients_and_loopback_pages_only() {
        let cases = [
            (None, true),
            (Some("http://127.0.0.1:9801"), true),
            (Some("http://localhost:9801"), true),
            (Some("HTTP://LocalHost"), true),
            (Some("https://127.5.0.1"), true),
            (Some("http://[::1]:8080"), true),
            (Some("https://example.com"), false),
            (Some("http://localhost.example.com"), false),
            (Some("http://127.0.0.1.example.com"), false),
            (Some("http://localhost:9801@example.com"), false),
            (Some("http://192.168.1.10:9801"), false),
            (Some("http://[::2]:80"), false),
            (Some("http://localhost:x"), false),
            (Some("http://localhost:"), false),
            (Some("null"), false),
            (Some("file://"), false),
            (Some(""), false),
        ];
        for (origin, allowed) in cases {
            assert_eq!(origin_allowed(origin), allowed, "{origin:?}");
        }
    }
}
