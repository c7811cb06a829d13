#!/usr/bin/env bash
# A throwaway PostgreSQL server for the tests that run on both engines.
#   pg_server.sh start INFO TEMPLATE_DATA CLI   starts it on a free 127.0.0.1 port in a fresh
#       temporary folder, loads the sample databases of TEMPLATE_DATA into the database
#       tovanel_template (with CLI db copy), and writes what the tests need into INFO;
#   pg_server.sh stop INFO                      stops it and removes the folder.
# The server never runs as root: as root it runs as the postgres system user (or nobody).
set -euo pipefail
action=$1
info=$2

bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[ -n "$bin" ] || { echo "pg_server: PostgreSQL is not installed (scripts/install-deps.sh)" >&2; exit 1; }

as_owner=()
owner=$(id -un)
if [ "$(id -u)" -eq 0 ]; then
  owner=postgres
  id -u "$owner" >/dev/null 2>&1 || owner=nobody
  as_owner=(runuser -u "$owner" --)
fi

stop() {
  [ -f "$info" ] || return 0
  local dir
  dir=$(sed -n 's/^dir=//p' "$info")
  if [ -n "$dir" ] && [ -d "$dir/pgdata" ]; then
    "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/pgdata" -m immediate -w stop >/dev/null 2>&1 || true
  fi
  [ -n "$dir" ] && rm -rf "$dir"
  rm -f "$info"
}

case "$action" in
start)
  template=$3
  cli=$4
  stop
  dir=$(mktemp -d "${TMPDIR:-/tmp}/tovanel-pg.XXXXXX")
  password=$(head -c 32 /dev/urandom | od -An -tx1 | tr -d ' \n')
  printf '%s\n' "$password" >"$dir/pwfile"
  chmod 600 "$dir/pwfile"
  [ ${#as_owner[@]} -eq 0 ] || chown -R "$owner" "$dir"
  chmod 700 "$dir"
  # The C locale: case-insensitive search folds ASCII letters only, as SQLite does.
  "${as_owner[@]}" "$bin/initdb" -D "$dir/pgdata" -U tovanel -E UTF8 --no-locale \
    --auth=scram-sha-256 --pwfile="$dir/pwfile" >"$dir/initdb.log" 2>&1 ||
    { cat "$dir/initdb.log" >&2; exit 1; }
  rm -f "$dir/pwfile"
  started=0
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    port=$((20000 + RANDOM % 40000))
    # Durability is no concern of a test server.
    if "${as_owner[@]}" "$bin/pg_ctl" -D "$dir/pgdata" -l "$dir/server.log" -w -t 30 start \
      -o "-c listen_addresses=127.0.0.1 -c port=$port -c unix_socket_directories=$dir -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=200" \
      >/dev/null 2>&1; then
      started=1
      break
    fi
  done
  [ "$started" = 1 ] || { echo "pg_server: the server did not start" >&2; cat "$dir/server.log" >&2 || true; exit 1; }
  umask 077
  { echo "dir=$dir"; echo "port=$port"; echo "password=$password"; } >"$info"
  export PGPASSWORD=$password
  "$bin/psql" -X -q -h 127.0.0.1 -p "$port" -U tovanel -d postgres -c "create database tovanel_template" >/dev/null
  TOVANEL_DB_PASSWORD=$password "$cli" db copy --from "sqlite:$template" \
    --to "postgresql://tovanel@127.0.0.1:$port/tovanel_template?sslmode=disable" >"$dir/copy.json"
  echo "pg_server: PostgreSQL on 127.0.0.1:$port (as $owner), data in $dir"
  ;;
stop)
  stop
  ;;
*)
  echo "usage: pg_server.sh start INFO TEMPLATE_DATA CLI | stop INFO" >&2
  exit 2
  ;;
esac
